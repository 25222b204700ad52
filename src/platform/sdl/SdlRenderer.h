#pragma once
#include <list>
#include <map>
#include <string>
#include <tuple>
#include <unordered_map>
#include <vector>

#include "platform/render/IRenderer.h"

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Vertex;
struct SDL_FPoint;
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
    bool BeginTarget(int target, int width, int height, glm::vec2 origin) override;
    void EndTarget() override;
    bool HasTarget(int target) const override { return targets_.count(target) > 0; }
    void DrawTarget(int target, glm::vec2 at, bool opaque) override;
    void DrawTargetBent(int target, float lens) override;
    void DrawTargetBentAt(int target, glm::vec2 at, float lens) override;
    void SetLensWarp(float lens) override;
    void DrawPixels(uint64_t key, uint64_t version, const uint8_t* rgba, int width, int height, Rect rect,
                    Color tint) override;

private:
    TTF_Font* Font(const TextStyle& style);
    // Our coordinates (y up, shifted by the target's origin) to SDL's (y down).
    float X(float x) const { return x + origin_.x; }
    float FlipY(float y) const { return static_cast<float>(flipHeight_) - (y + origin_.y); }
    void UpdateOutputSize();
    // A point in SDL's pixels moved by the lens warp (unchanged without one, or inside a target).
    SDL_FPoint Warp(SDL_FPoint p) const;

    struct Target {
        SDL_Texture* texture = nullptr;
        int width = 0, height = 0;
    };
    std::map<int, Target> targets_;
    struct Picture {
        SDL_Texture* texture = nullptr;
        int width = 0, height = 0;
        uint64_t version = 0;
        int64_t lastFrame = 0;
    };
    std::map<uint64_t, Picture> pictures_;
    int64_t frame_ = 0;  // counts cleared screens, to let pictures go that are no longer drawn
    bool inTarget_ = false;
    float warp_ = 0.0f;
    glm::vec2 origin_{0.0f, 0.0f};
    int outputWidth_ = 0, outputHeight_ = 0;
    int flipHeight_ = 0;
    // Kept between calls, so that drawing allocates nothing.
    std::vector<SDL_Vertex> vertices_;
    std::vector<int> indices_;
    std::vector<glm::vec2> outline_;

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
