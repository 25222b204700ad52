#pragma once

namespace content {

// The match's data-asset classes and the templates of a match tree's steps.
void RegisterMatchContent();
void RegisterMatchTemplates();
void RegisterBountyCardTemplates();
void RegisterResultTemplates();
void RegisterBountyMenuTemplates();

}  // namespace content
