/*
 * Sends the text once per request; without a bubble the request is still cleared.
 */
#include "devtools/tools/testing/TestSpeechBubble.h"

void TestSpeechBubble::Tick() {
    if (!set) return;
    if (bubble) bubble->SetText(text, bubble->textSpeed);
    set = false;
}
