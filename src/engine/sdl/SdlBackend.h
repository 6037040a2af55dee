// The window backend: an SDL2 window and renderer, SDL_ttf text, SDL_image pictures, SDL_mixer sound.
#pragma once
#include <cstdint>
#include <filesystem>
#include <list>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/Assets.h"
#include "engine/AudioStream.h"
#include "engine/Backend.h"
#include "engine/DrawList.h"

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Surface;
struct _TTF_Font;
struct Mix_Chunk;

namespace letrario {

class SdlBackend : public Backend {
public:
    struct Options {
        std::string title = "Letrario";
        int width = 450;
        int height = 800;
        std::filesystem::path resources;  // pictures/ (SVG or PNG)
        std::filesystem::path generated;  // what the build makes: fonts/, sounds/
        bool hidden = false;           // an offscreen window (tests, screenshots)
        std::string icon;              // the picture the window carries as its icon ("" for none)
        // Where drawings (SVG) rasterised at a size are kept between runs, so that a later start
        // reads their pixels instead of drawing them again ("" keeps none).
        std::filesystem::path pictureCache;
    };

    // Opens the window; throws std::runtime_error when no window can be made.
    explicit SdlBackend(const Options& options);
    ~SdlBackend() override;
    SdlBackend(const SdlBackend&) = delete;
    SdlBackend& operator=(const SdlBackend&) = delete;

    Vec2 windowSize() const override;
    void pollEvents(std::vector<InputEvent>& out) override;
    void present(const DrawList& frame) override;
    bool capture(Bitmap& out) override;
    int playSound(const std::string& clip, float volume, bool loop) override;
    void stopSound(int voice) override;
    bool isSoundPlaying(int voice) const override;
    void setSoundPaused(bool paused) override;
    void setKeepScreenOn(bool on) override;
    void addMemoryPicture(const std::string& name, const std::vector<std::uint8_t>& png) override;
    float textWidth(std::string_view text, float size, bool bold) const override;
    float lineHeight(float size) const override;

    // Picks SDL's software renderer on a machine whose only OpenGL is a software one.
    static void chooseRendererForThisMachine();
    // Gives the window a picture of the resources as its icon.
    void setWindowIcon(const std::string& picture);
    // The folder the program runs from.
    static std::filesystem::path basePath();
    // Sleeps until an event arrives or the time passes (a still screen costs no CPU).
    void waitForEvent(int milliseconds);
    // Whether the last present() drew something new (an unchanged frame is not drawn again).
    bool lastFrameChanged() const { return changed_; }
    bool hasAudio() const { return audioOpen_; }
    // Plays this stream on a channel of its own until another (or none) is attached.
    void attachStream(AudioStream* stream);
    // Window focus: the game pauses while the player cannot see it.
    bool isForeground() const { return foreground_; }
    bool setClipboard(const std::string& text);
    bool openUrl(const std::string& url);

private:
    struct FontPair {
        _TTF_Font* regular = nullptr;
        _TTF_Font* bold = nullptr;
    };
    struct TextTexture {
        SDL_Texture* texture = nullptr;  // tinted with the text's colour
        SDL_Texture* emoji = nullptr;    // the emoji of the text in their own colours; null for none
        int w = 0, h = 0;
        std::list<std::string>::iterator age;
    };
    struct Picture {
        SDL_Texture* texture = nullptr;
        int w = 0, h = 0;
    };

    _TTF_Font* font(int pixels, bool bold) const;
    _TTF_Font* openFont(const std::string& name, int pixels) const;
    SDL_Surface* cachedRaster(const std::filesystem::path& svg, int bucket) const;
    void keepRaster(const std::filesystem::path& svg, int bucket, SDL_Surface* surface) const;
    _TTF_Font* emojiFont(int pixels) const;
    const TextTexture* textTexture(const std::string& text, int pixels, bool bold);
    const Picture* picture(const std::string& name, int pixelsHint);
    void draw(const DrawCommand& c);
    void drawRect(const DrawCommand& c);
    void drawSprite(const DrawCommand& c);
    void drawText(const DrawCommand& c);
    void render(const DrawList& frame);
    void pushClip(const ScreenRect& r);
    void popClip();
    static void mixStream(void* self, std::uint8_t* out, int bytes);
    Mix_Chunk* chunk(const std::string& name);

    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::unique_ptr<Assets> assets_;
    std::filesystem::path fonts_folder_;
    std::filesystem::path pictureCache_;
    mutable bool cacheWriteFailed_ = false;
    // Each font file is read once and every size opens its face from these bytes.
    mutable std::map<std::string, std::vector<unsigned char>> fontFiles_;
    mutable std::map<int, FontPair> fonts_;
    mutable std::map<int, _TTF_Font*> emojiFonts_;
    std::unordered_map<std::string, TextTexture> texts_;
    std::list<std::string> textAges_;
    std::unordered_map<std::string, Picture> pictures_;
    std::unordered_map<std::string, Mix_Chunk*> chunks_;
    std::map<int, int> voices_;  // voice -> channel
    int nextVoice_ = 1;
    struct Clip {
        int x, y, w, h;
    };
    std::vector<Clip> clips_;
    DrawList last_;
    bool audioOpen_ = false;
    bool changed_ = true;
    bool forceRedraw_ = true;
    Vec2 lastSize_;
    AudioStream* stream_ = nullptr;
    int streamRate_ = 44100;
    double streamPhase_ = 0;
    std::int16_t streamSample_ = 0;
    bool foreground_ = true;
    float pixelRatio_ = 1;  // drawable pixels per window unit (high-density screens)
};

}  // namespace letrario
