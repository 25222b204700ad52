#pragma once
#include <list>
#include <map>
#include <string>
#include <tuple>
#include <unordered_map>

#include "platform/render/IRenderer.h"

struct SDL_Renderer;
struct SDL_Texture;
typedef struct _TTF_Font TTF_Font;

namespace engine {

// The shape renderer on an SDL2 renderer, with text through SDL2_ttf and the DejaVu font.
class SdlRenderer : public IRenderer {
public:
    explicit SdlRenderer(SDL_Renderer* renderer, std::string fontPath);
    ~SdlRenderer() override;
    int Width() const override;
    int Height() const override;
    void Clear(Color color) override;
    void FillRect(Rect rect, Color color) override;
    void FillPolygon(const glm::vec2* points, int count, Color color) override;
    void FillCircle(glm::vec2 center, float radius, Color color) override;
    void Line(glm::vec2 from, glm::vec2 to, float width, Color color) override;
    void Text(std::string_view utf8, glm::vec2 origin, const TextStyle& style, Color color) override;
    glm::vec2 MeasureText(std::string_view utf8, const TextStyle& style) override;
    void SetClip(std::optional<Rect> clip) override;

private:
    TTF_Font* Font(const TextStyle& style);
    float FlipY(float y) const { return static_cast<float>(Height()) - y; }

    struct CachedText {
        SDL_Texture* texture;
        int width, height;
        std::list<std::string>::iterator lru;
    };
    SDL_Renderer* renderer_;
    std::string fontPath_;
    std::map<std::tuple<int, bool, bool>, TTF_Font*> fonts_;
    std::unordered_map<std::string, CachedText> texts_;
    std::list<std::string> lru_;
};

}  // namespace engine
