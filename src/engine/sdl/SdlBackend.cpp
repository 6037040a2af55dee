/*
 * Puts the engine's window, input, drawing, sound and clipboard on SDL and its image, font and
 * mixer libraries. The constructor brings up video, renderer and fonts and throws when one of them
 * fails; audio may be absent, and the sound calls then do nothing. In a frame, SDL events become
 * InputEvents, and a draw list that differs from the last one is played command by command onto
 * the renderer. Text and pictures become textures on first use and stay in caches, with rasterised
 * drawings also kept on disk. Sound effects run on mixer channels behind voice numbers, while an
 * attached stream is pulled from the audio thread, so it must be swapped through attachStream.
 */
#include "engine/sdl/SdlBackend.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <optional>
#include <cstdio>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <stdexcept>

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_mixer.h>
#include <SDL_ttf.h>

#include "engine/Logs.h"
#include "engine/Utf8.h"

namespace letrario {
namespace {

// Upper limit on kept text textures; textTexture drops the one unused for longest before it adds
// another.
constexpr size_t kTextCacheSize = 600;
// The rate asked of the mixer. The device may open at another one, so the constructor reads the
// real rate back into streamRate_.
constexpr int kMixRate = 44100;
constexpr float kPi = 3.14159265358979f;

// Channels outside 0..1 are clamped before scaling, and the added 0.5 rounds to nearest: 0.5 gives
// 127.5 + 0.5 = 128.
SDL_Color toSdl(const Color& c) {
    auto byte = [](float v) { return static_cast<Uint8>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); };
    return SDL_Color{byte(c.r), byte(c.g), byte(c.b), byte(c.a)};
}

// Turns a point about (cx, cy). Screen y grows downwards, so positive degrees go clockwise, as in
// SDL_RenderCopyExF: a point 10 to the right of the centre turned by 90 lands 10 below it.
SDL_FPoint rotated(float x, float y, float cx, float cy, float degrees) {
    if (degrees == 0) return {x, y};
    float a = degrees * kPi / 180.0f;
    float s = std::sin(a), c = std::cos(a);
    float dx = x - cx, dy = y - cy;
    return {cx + dx * c - dy * s, cy + dx * s + dy * c};
}

// Pictures are rasterised at a few sizes only, so the cache stays small.
int sizeBucket(int pixels) {
    // Doubles up from 32: 20 gives 32, 100 gives 128, and 3000 stops at 1024, so larger pictures
    // are stretched when drawn.
    int bucket = 32;
    while (bucket < pixels && bucket < 1024) bucket *= 2;
    return bucket;
}

// Maps the editing and navigation keys. Letters and digits give nothing here, because characters
// arrive as SDL_TEXTINPUT events instead.
std::optional<Key> keyFor(SDL_Keycode code) {
    switch (code) {
        case SDLK_ESCAPE:
        case SDLK_AC_BACK: return Key::Back;
        case SDLK_RETURN:
        case SDLK_KP_ENTER: return Key::Enter;
        case SDLK_TAB: return Key::Tab;
        case SDLK_BACKSPACE: return Key::Backspace;
        case SDLK_DELETE: return Key::Delete;
        case SDLK_LEFT: return Key::Left;
        case SDLK_RIGHT: return Key::Right;
        case SDLK_UP: return Key::Up;
        case SDLK_DOWN: return Key::Down;
        case SDLK_HOME: return Key::Home;
        case SDLK_END: return Key::End;
        case SDLK_SPACE: return Key::Space;
        case SDLK_F1: return Key::F1;
        default: return std::nullopt;
    }
}

// Standard error sent to /dev/null while it lives (and put back after).
class QuietStandardError {
public:
    QuietStandardError() {
        // Text already buffered belongs to the real standard error, so it is flushed before the
        // descriptor is redirected.
        std::fflush(stderr);
        saved_ = ::dup(STDERR_FILENO);
        int null = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
        // The tests stop at the first failure, so the redirection is tried only once there is a
        // saved copy to return to. On failure the output stays as it was.
        if (saved_ < 0 || null < 0 || ::dup2(null, STDERR_FILENO) < 0) restore();
        // After dup2 the standard error descriptor is a duplicate of its own, so this one is no
        // longer needed.
        if (null >= 0) ::close(null);
    }
    ~QuietStandardError() { restore(); }
    // A copy would hold the same saved descriptor and close it a second time.
    QuietStandardError(const QuietStandardError&) = delete;
    QuietStandardError& operator=(const QuietStandardError&) = delete;

private:
    // Runs at most once in effect: saved_ becomes -1 afterwards, so the destructor does nothing
    // after a failed constructor has already restored.
    void restore() {
        if (saved_ < 0) return;
        // Pushes out what was buffered while quiet, so it goes to /dev/null and does not appear
        // after the switch back.
        std::fflush(stderr);
        ::dup2(saved_, STDERR_FILENO);
        ::close(saved_);
        saved_ = -1;
    }
    // Duplicate of the original standard error, or -1 when there is nothing to put back.
    int saved_ = -1;
};

}  // namespace

// Without a graphics device the only OpenGL is a software one, which compiles its shaders at
// start (a tenth of a second and more) and then draws no faster than SDL's own software
// renderer: that one is chosen instead, unless the player asked SDL for a renderer.
void SdlBackend::chooseRendererForThisMachine() {
#ifdef __linux__
    // With an error code the test does not throw; a path that cannot be examined counts as no
    // device.
    std::error_code ec;
    if (std::getenv("SDL_RENDER_DRIVER") || std::filesystem::exists("/dev/dri", ec)) return;
    // Hints are read when the renderer is created, so this has to run before SDL_CreateRenderer.
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    Logs::device("renderer: no graphics device (no /dev/dri), so the software renderer draws the game");
#endif
}

// The order matters: hints come before the objects they govern, the window before its renderer,
// and TTF_Init before the first font. Failures up to the regular font throw; a bad icon or missing
// audio is logged and start-up goes on.
SdlBackend::SdlBackend(const Options& options)
    : assets_(std::make_unique<Assets>(options.resources, options.generated)),
      fonts_folder_(options.generated / "fonts"),
      pictureCache_(options.pictureCache) {
    // A texture takes its scaling filter from this hint at creation, so it is set before the first
    // texture exists.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    // SDL keeps the screen saver off by default; this leaves it to the system until
    // setKeepScreenOn asks otherwise.
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    chooseRendererForThisMachine();
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        throw std::runtime_error(std::string("cannot start the video system: ") + SDL_GetError());
    }
    Uint32 flags = SDL_WINDOW_RESIZABLE | (options.hidden ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN);
    window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.width,
                               options.height, flags);
    if (!window_) throw std::runtime_error(std::string("cannot open a window: ") + SDL_GetError());
    SDL_SetWindowMinimumSize(window_, 240, 360);
    // Tries a graphics driver synchronised to the display first, then falls back to software. Both
    // ask for render targets, which capture needs.
    renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC | SDL_RENDERER_TARGETTEXTURE);
    if (!renderer_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE | SDL_RENDERER_TARGETTEXTURE);
    if (!renderer_) throw std::runtime_error(std::string("cannot draw in the window: ") + SDL_GetError());
    // Shapes drawn without a texture, such as drawRect's triangles, take this mode; without it a
    // translucent colour would overwrite what lies beneath.
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    if (TTF_Init() != 0) throw std::runtime_error(std::string("cannot start the font system: ") + TTF_GetError());
    IMG_Init(IMG_INIT_PNG);
    if (!options.icon.empty()) setWindowIcon(options.icon);
    // Opens the regular face once as a check. Bold text falls back to it and line heights are
    // measured with it, so the game cannot go on without it.
    if (!font(32, false)) {
        throw std::runtime_error("cannot read the font " + (fonts_folder_ / "DejaVuSans.ttf").string());
    }

    bool opened = false;
    {
        // Without a sound card the audio library writes a dozen lines of its own to standard
        // error; the one line below says all a player needs.
        QuietStandardError quiet;
        // The mixer is opened only if the audio subsystem started. The request is 16-bit stereo in
        // blocks of 1024 frames, about 23 ms at 44100 Hz.
        opened = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 && Mix_OpenAudio(kMixRate, AUDIO_S16SYS, 2, 1024) == 0;
    }
    if (opened) {
        audioOpen_ = true;
        // Sets how many effects can sound together; once the 16 channels are busy, playSound
        // returns 0.
        Mix_AllocateChannels(16);
        int frequency = kMixRate, channels = 2;
        Uint16 format = 0;
        // Overwrites the three variables with what the device really opened. mixStream divides by
        // this rate, so it is stored before a stream can be attached.
        Mix_QuerySpec(&frequency, &format, &channels);
        streamRate_ = frequency;
    } else {
        Logs::device(std::string("no audio device (") + SDL_GetError() + "); the game runs without sound");
    }
    // SDL sends SDL_TEXTINPUT only while text input is on, and pollEvents takes typed characters
    // from those events.
    SDL_StartTextInput();
}

SdlBackend::~SdlBackend() {
    if (audioOpen_) {
        // Taken off first, so the audio thread is no longer inside mixStream while this object
        // goes away. Channels are then halted before the chunks they play are freed.
        Mix_HookMusic(nullptr, nullptr);
        Mix_HaltChannel(-1);
        for (auto& [name, c] : chunks_) Mix_FreeChunk(c);
        Mix_CloseAudio();
    }
    // Textures belong to the renderer and fonts to the font library, so both go before their
    // owners are closed, and the renderer goes before its window.
    for (auto& [key, t] : texts_) {
        SDL_DestroyTexture(t.texture);
        if (t.emoji) SDL_DestroyTexture(t.emoji);
    }
    for (auto& [key, p] : pictures_) SDL_DestroyTexture(p.texture);
    for (auto& [size, f] : fonts_) {
        // A slot is null when that weight was not asked for at this size or could not be opened.
        if (f.regular) TTF_CloseFont(f.regular);
        if (f.bold) TTF_CloseFont(f.bold);
    }
    for (auto& [size, f] : emojiFonts_) {
        if (f) TTF_CloseFont(f);
    }
    TTF_Quit();
    IMG_Quit();
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
    SDL_Quit();
}

// The window manager shows the icon in the title bar and the task switcher; 64 pixels is
// what most of them ask for.
void SdlBackend::setWindowIcon(const std::string& picture) {
    auto path = assets_->picturePath(picture);
    SDL_Surface* icon = nullptr;
    // A drawing has no pixel size of its own to rely on, so it is rasterised at 64 by 64; other
    // formats load at the size stored in the file.
    if (path && path->extension() == ".svg") {
        if (SDL_RWops* rw = SDL_RWFromFile(path->c_str(), "rb")) {
            icon = IMG_LoadSizedSVG_RW(rw, 64, 64);
            // IMG_LoadSizedSVG_RW leaves the stream open, so it is closed here whether or not the
            // drawing was read.
            SDL_RWclose(rw);
        }
    } else if (path) {
        icon = IMG_Load(path->c_str());
    }
    if (!icon) {
        Logs::device("window icon '" + picture + "' is missing or damaged; the window has none");
        return;
    }
    // SDL keeps its own copy of the icon, so the surface can be freed right after.
    SDL_SetWindowIcon(window_, icon);
    SDL_FreeSurface(icon);
}

// Measured in the renderer's output pixels, the unit of the draw rectangles. It stays 0 by 0 when
// the query fails, which capture checks for.
Vec2 SdlBackend::windowSize() const {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    return {static_cast<float>(w), static_cast<float>(h)};
}

std::filesystem::path SdlBackend::basePath() {
    char* base = SDL_GetBasePath();
    // Where SDL cannot tell the program's folder, the current directory stands in. Otherwise the
    // string is SDL's allocation and is released with SDL_free once copied.
    if (!base) return std::filesystem::current_path();
    std::filesystem::path path(base);
    SDL_free(base);
    return path;
}

// With a null event SDL leaves what arrived in the queue, so this sleeps until there is input or
// time runs out, and the next pollEvents still sees it.
void SdlBackend::waitForEvent(int milliseconds) { SDL_WaitEventTimeout(nullptr, milliseconds); }

void SdlBackend::pollEvents(std::vector<InputEvent>& out) {
    SDL_Event e;
    // Empties the queue in order of arrival and appends to `out`; what the caller already had
    // there is kept.
    while (SDL_PollEvent(&e)) {
        switch (e.type) {
            case SDL_QUIT: {
                InputEvent quit;
                quit.type = InputEvent::Type::Quit;
                out.push_back(quit);
                break;
            }
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP:
                // Only the left button counts as the pointer. By default SDL also turns touches
                // into these mouse events, so a finger takes the same path.
                if (e.button.button == SDL_BUTTON_LEFT) {
                    out.push_back(InputEvent::pointer(
                        e.type == SDL_MOUSEBUTTONDOWN ? InputEvent::Type::PointerDown : InputEvent::Type::PointerUp,
                        {static_cast<float>(e.button.x), static_cast<float>(e.button.y)}));
                }
                break;
            case SDL_MOUSEMOTION:
                out.push_back(InputEvent::pointer(InputEvent::Type::PointerMove,
                                                  {static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)}));
                break;
            case SDL_MOUSEWHEEL: {
                InputEvent w;
                w.type = InputEvent::Type::Wheel;
                w.wheel = {static_cast<float>(e.wheel.x), static_cast<float>(e.wheel.y)};
                // The pointer's place is asked for separately, so that the wheel event says what
                // it was turned over.
                int x = 0, y = 0;
                SDL_GetMouseState(&x, &y);
                w.position = {static_cast<float>(x), static_cast<float>(y)};
                out.push_back(w);
                break;
            }
            case SDL_KEYDOWN:
            case SDL_KEYUP:
                // Down and up are sent together on the press. The later release of A finds no
                // match in keyFor, so without this pair Key::SelectAll would never be released.
                if (e.type == SDL_KEYDOWN && (e.key.keysym.mod & KMOD_CTRL) && e.key.keysym.sym == SDLK_a) {
                    out.push_back(InputEvent::keyEvent(InputEvent::Type::KeyDown, Key::SelectAll));
                    out.push_back(InputEvent::keyEvent(InputEvent::Type::KeyUp, Key::SelectAll));
                } else if (e.type == SDL_KEYDOWN && (((e.key.keysym.mod & KMOD_CTRL) && e.key.keysym.sym == SDLK_v) ||
                                                     ((e.key.keysym.mod & KMOD_SHIFT) && e.key.keysym.sym == SDLK_INSERT))) {
                    // A paste is typed text: the field's limit and filters apply to it alike.
                    if (char* pasted = SDL_GetClipboardText()) {
                        // An empty clipboard comes back as an empty string, not as null, so the
                        // first character is tested. The buffer has to be freed in either case.
                        if (*pasted) out.push_back(InputEvent::typed(pasted));
                        SDL_free(pasted);
                    }
                } else if (auto key = keyFor(e.key.keysym.sym)) {
                    // Space is in keyFor as well, so pressing it gives both a Key::Space event
                    // and, through SDL_TEXTINPUT, a typed blank.
                    out.push_back(InputEvent::keyEvent(e.type == SDL_KEYDOWN ? InputEvent::Type::KeyDown
                                                                             : InputEvent::Type::KeyUp,
                                                       *key, (e.key.keysym.mod & KMOD_SHIFT) != 0));
                }
                break;
            // The text is UTF-8 after keyboard layout and dead keys are applied, so one event may
            // hold several bytes.
            case SDL_TEXTINPUT: out.push_back(InputEvent::typed(e.text.text)); break;
            case SDL_WINDOWEVENT:
                forceRedraw_ = true;  // exposed, resized, moved: draw again
                switch (e.window.event) {
                    // Losing the focus counts as leaving the foreground even while the window can
                    // still be seen.
                    case SDL_WINDOWEVENT_FOCUS_LOST:
                    case SDL_WINDOWEVENT_MINIMIZED:
                    case SDL_WINDOWEVENT_HIDDEN: foreground_ = false; break;
                    case SDL_WINDOWEVENT_FOCUS_GAINED:
                    case SDL_WINDOWEVENT_RESTORED:
                    case SDL_WINDOWEVENT_SHOWN: foreground_ = true; break;
                    default: break;
                }
                break;
            default: break;
        }
    }
}

// --- text --------------------------------------------------------------------------

// A screen uses a dozen sizes of the same two files: each file is read from disk once and
// every size opens its face from the bytes in memory.
_TTF_Font* SdlBackend::openFont(const std::string& name, int pixels) const {
    // A reference to the stored bytes, not a copy. A file that could not be read leaves an empty
    // entry, so the next call tries it again.
    auto& bytes = fontFiles_[name];
    if (bytes.empty()) {
        std::ifstream in(fonts_folder_ / name, std::ios::binary);
        bytes.assign(std::istreambuf_iterator<char>(in), {});
        if (bytes.empty()) return nullptr;
    }
    // The face keeps reading from this memory while it is open, so an entry of fontFiles_ must not
    // be changed or erased before its fonts are closed. The 1 below hands the stream to the font,
    // which closes it.
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    return rw ? TTF_OpenFontRW(rw, 1, pixels) : nullptr;
}

_TTF_Font* SdlBackend::font(int pixels, bool bold) const {
    // Sizes outside 4 to 400 use the nearest limit, so text asked for at 500 is measured and drawn
    // at 400.
    pixels = std::clamp(pixels, 4, 400);
    auto& pair = fonts_[pixels];
    _TTF_Font*& slot = bold ? pair.bold : pair.regular;
    if (!slot) {
        slot = openFont(bold ? "DejaVuSans-Bold.ttf" : "DejaVuSans.ttf", pixels);
        // Without a bold face the regular one is returned. The second call has bold off, so it
        // cannot recurse further.
        if (!slot && bold) return font(pixels, false);
    }
    return slot;
}

_TTF_Font* SdlBackend::emojiFont(int pixels) const {
    // The colour emoji font has one bitmap size; the run is scaled to the line.
    (void)pixels;
    // There is a single entry, under key 0 whatever size is asked for. A null result is stored
    // too, so a missing emoji font is looked for once.
    auto it = emojiFonts_.find(0);
    if (it != emojiFonts_.end()) return it->second;
    _TTF_Font* f = openFont("NotoColorEmoji.ttf", 109);
    emojiFonts_[0] = f;
    return f;
}

float SdlBackend::lineHeight(float size) const {
    // Measured with the regular face for bold text too. Without a font it is estimated at 1.2
    // times the size, so 20 gives 24.
    _TTF_Font* f = font(static_cast<int>(std::lround(size)), false);
    return f ? static_cast<float>(TTF_FontLineSkip(f)) : size * 1.2f;
}

// Splits the text as textTexture does, into runs of the text font and single emoji, so that
// measured and drawn widths agree. A change to the splitting rule has to be made in both.
float SdlBackend::textWidth(std::string_view text, float size, bool bold) const {
    int pixels = static_cast<int>(std::lround(size));
    _TTF_Font* f = font(pixels, bold);
    if (!f || text.empty()) return 0;
    float width = 0;
    std::string run;
    for (char32_t c : utf8::decode(text)) {
        // Only code points above U+FFFF that the text font lacks are treated as emoji; lower ones
        // stay in the run even if the font has no glyph for them.
        if (c > 0xFFFF && !TTF_GlyphIsProvided32(f, c)) {
            // A run is measured whole, because kerning makes it differ from the sum of its
            // characters.
            if (!run.empty()) {
                int w = 0, h = 0;
                TTF_SizeUTF8(f, run.c_str(), &w, &h);
                width += static_cast<float>(w);
                run.clear();
            }
            width += static_cast<float>(TTF_FontHeight(f));  // an emoji is about as wide as the line is high
        } else {
            run += utf8::encode(c);
        }
    }
    if (!run.empty()) {
        int w = 0, h = 0;
        TTF_SizeUTF8(f, run.c_str(), &w, &h);
        width += static_cast<float>(w);
    }
    return width;
}

// Returns the texture for a text at a size and weight, rendering it on first use. Null means no
// font or nothing that could be rendered. The pointer leads into the cache, and a later call may
// evict its entry, so it is to be used before the next one.
const SdlBackend::TextTexture* SdlBackend::textTexture(const std::string& text, int pixels, bool bold) {
    // The separator keeps text and size apart: "a1" at 2 and "a" at 12 would otherwise both read
    // "a12".
    std::string key = text + '\x1f' + std::to_string(pixels) + (bold ? "b" : "r");
    auto found = texts_.find(key);
    if (found != texts_.end()) {
        // Moves the entry to the front of the age list. Splicing keeps iterators valid, so the
        // stored `age` still points at its node.
        textAges_.splice(textAges_.begin(), textAges_, found->second.age);
        return &found->second;
    }
    _TTF_Font* f = font(pixels, bold);
    if (!f) return nullptr;
    // Text is rendered white and tinted when drawn; emoji runs come from the emoji font and
    // keep their own colours, on a layer of their own that is not tinted.
    const SDL_Color white{255, 255, 255, 255};
    std::vector<SDL_Surface*> parts;
    std::vector<bool> isEmoji;
    std::string run;
    // Renders the characters gathered so far as one part. It must run before an emoji is added and
    // once after the loop, or text would come out of order or be lost.
    auto flush = [&] {
        if (run.empty()) return;
        if (SDL_Surface* s = TTF_RenderUTF8_Blended(f, run.c_str(), white)) {
            parts.push_back(s);
            isEmoji.push_back(false);
        }
        run.clear();
    };
    for (char32_t c : utf8::decode(text)) {
        if (c > 0xFFFF && !TTF_GlyphIsProvided32(f, c)) {
            flush();
            _TTF_Font* e = emojiFont(pixels);
            SDL_Surface* s = e ? TTF_RenderGlyph32_Blended(e, c, white) : nullptr;
            if (s) {
                // The emoji becomes a square as high as the text font, the same width textWidth
                // counts for it.
                int target = TTF_FontHeight(f);
                SDL_Surface* scaled = SDL_CreateRGBSurfaceWithFormat(0, target, target, 32, SDL_PIXELFORMAT_ARGB8888);
                SDL_Rect dst{0, 0, target, target};
                // Copies colour and alpha as they are; blending onto an empty surface would darken
                // the soft edges.
                SDL_SetSurfaceBlendMode(s, SDL_BLENDMODE_NONE);
                SDL_BlitScaled(s, nullptr, scaled, &dst);
                SDL_FreeSurface(s);
                parts.push_back(scaled);
                isEmoji.push_back(true);
            }
        } else {
            run += utf8::encode(c);
        }
    }
    flush();
    if (parts.empty()) return nullptr;
    // The parts stand side by side: a run of 50 by 23 and an emoji of 23 by 23 need a surface of
    // 73 by 23.
    int w = 0, h = 0;
    for (auto* s : parts) {
        w += s->w;
        h = std::max(h, s->h);
    }
    // Both layers get the full size of the text, so drawText can lay them over each other with one
    // rectangle.
    auto layer = [&] {
        SDL_Surface* l = SDL_CreateRGBSurfaceWithFormat(0, std::max(w, 1), std::max(h, 1), 32, SDL_PIXELFORMAT_ARGB8888);
        SDL_FillRect(l, nullptr, SDL_MapRGBA(l->format, 0, 0, 0, 0));
        return l;
    };
    SDL_Surface* whole = layer();
    SDL_Surface* emojiLayer = nullptr;
    int x = 0;
    for (size_t i = 0; i < parts.size(); ++i) {
        SDL_Surface* s = parts[i];
        // Centres a lower part in the line: a height of 20 in 30 starts at 5.
        SDL_Rect dst{x, (h - s->h) / 2, s->w, s->h};
        SDL_SetSurfaceBlendMode(s, SDL_BLENDMODE_NONE);
        // The second layer is made at the first emoji, so plain text costs one texture.
        if (isEmoji[i] && !emojiLayer) emojiLayer = layer();
        SDL_BlitSurface(s, nullptr, isEmoji[i] ? emojiLayer : whole, &dst);
        x += s->w;
        SDL_FreeSurface(s);
    }
    SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer_, whole);
    SDL_FreeSurface(whole);
    SDL_Texture* emoji = emojiLayer ? SDL_CreateTextureFromSurface(renderer_, emojiLayer) : nullptr;
    if (emojiLayer) SDL_FreeSurface(emojiLayer);
    // The text layer is required; if just the emoji layer failed, the entry is kept with a null
    // `emoji` and drawText skips it.
    if (!texture) {
        if (emoji) SDL_DestroyTexture(emoji);
        return nullptr;
    }
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    if (emoji) SDL_SetTextureBlendMode(emoji, SDL_BLENDMODE_BLEND);
    // The back of the age list names the entry unused for longest. Its textures are destroyed by
    // hand, since erasing the entry would not free them, and its list node goes with it.
    if (texts_.size() >= kTextCacheSize) {
        auto oldest = texts_.find(textAges_.back());
        if (oldest != texts_.end()) {
            SDL_DestroyTexture(oldest->second.texture);
            if (oldest->second.emoji) SDL_DestroyTexture(oldest->second.emoji);
            texts_.erase(oldest);
        }
        textAges_.pop_back();
    }
    // The key goes on the list first, so that the entry can store the iterator to it.
    textAges_.push_front(key);
    auto& entry = texts_[key];
    entry = TextTexture{texture, emoji, w, h, textAges_.begin()};
    return &entry;
}

// --- pictures ----------------------------------------------------------------------

void SdlBackend::addMemoryPicture(const std::string& name, const std::vector<std::uint8_t>& png) {
    assets_->addMemoryPicture(name, png);
}

namespace {
// The width and height an SVG drawing declares (its viewBox, or else its width and height),
// read from the opening tag; nothing when it declares neither.
std::optional<std::pair<float, float>> svgShape(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    // Only the first 4096 bytes are searched for the opening tag. A shorter file ends the read
    // early, and gcount gives what was really read.
    std::string head(4096, '\0');
    in.read(head.data(), static_cast<std::streamsize>(head.size()));
    head.resize(static_cast<size_t>(in.gcount()));
    const size_t tag = head.find("<svg");
    if (tag == std::string::npos) return std::nullopt;
    // If no ">" lies within what was read, the length becomes huge and substr takes the rest.
    const std::string open = head.substr(tag, head.find('>', tag) - tag);
    auto attribute = [&](const std::string& name) -> std::string {
        // The leading blank keeps "width" from matching inside "stroke-width".
        const size_t at = open.find(" " + name + "=\"");
        if (at == std::string::npos) return {};
        // Skips the name plus three characters: the blank, the equals sign and the quote.
        const size_t from = at + name.size() + 3;
        return open.substr(from, open.find('"', from) - from);
    };
    float x = 0, y = 0, w = 0, h = 0;
    // A viewBox of "0 0 200 100" gives 200 by 100. Fewer than four numbers, or an empty shape,
    // falls through to width and height.
    if (std::sscanf(attribute("viewBox").c_str(), "%f %f %f %f", &x, &y, &w, &h) == 4 && w > 0 && h > 0) {
        return std::make_pair(w, h);
    }
    // strtof stops at the unit, so "24px" gives 24; a missing attribute gives 0 and fails the test
    // below.
    w = std::strtof(attribute("width").c_str(), nullptr);
    h = std::strtof(attribute("height").c_str(), nullptr);
    if (w > 0 && h > 0) return std::make_pair(w, h);
    return std::nullopt;
}
}  // namespace

// Finds or loads a picture near the wanted size. Lookup goes from the textures in memory to
// pictures added at run time, then to files, with drawings taken from the disk cache where
// possible. Null means there is nothing to draw.
const SdlBackend::Picture* SdlBackend::picture(const std::string& name, int pixelsHint) {
    int bucket = sizeBucket(pixelsHint);
    std::string key = name + "@" + std::to_string(bucket);
    auto found = pictures_.find(key);
    // A failed picture stays in the map with a null texture, so it is tried and logged once for a
    // bucket, not in each frame.
    if (found != pictures_.end()) return found->second.texture ? &found->second : nullptr;
    SDL_Surface* surface = nullptr;
    // A picture added from memory takes precedence over a file of the same name.
    const auto* inMemory = assets_->memoryPicture(name);
    auto path = inMemory ? std::nullopt : assets_->picturePath(name);
    if (inMemory) {
        if (SDL_RWops* rw = SDL_RWFromConstMem(inMemory->data(), static_cast<int>(inMemory->size()))) {
            surface = IMG_LoadTyped_RW(rw, 1, "PNG");
        }
    } else if (path && path->extension() == ".svg") {
        // Rasterised once, to fit the bucket on its longer side, keeping the drawing's shape
        // (read from the drawing's own size, not from a first rasterisation).
        const auto shape = svgShape(*path);
        // A zero side is worked out by SDL_image from the other one. A drawing of 100 by 200 in
        // bucket 256 swaps to w = 0, h = 256 and comes out 128 by 256.
        int w = bucket, h = 0;
        if (shape && shape->second > shape->first) std::swap(w, h);
        surface = cachedRaster(*path, bucket);
        if (!surface) {
            if (SDL_RWops* rw = SDL_RWFromFile(path->c_str(), "rb")) {
                surface = IMG_LoadSizedSVG_RW(rw, w, h);
                SDL_RWclose(rw);
            }
            if (surface) keepRaster(*path, bucket, surface);
        }
    } else if (path) {
        // Other formats keep the size stored in the file; the bucket then affects only the key.
        surface = IMG_Load(path->c_str());
    }
    Picture p;
    if (surface) {
        p.texture = SDL_CreateTextureFromSurface(renderer_, surface);
        p.w = surface->w;
        p.h = surface->h;
        SDL_FreeSurface(surface);
        if (p.texture) SDL_SetTextureBlendMode(p.texture, SDL_BLENDMODE_BLEND);
    } else {
        Logs::device("picture '" + name + "' is missing or damaged; it is not drawn");
    }
    pictures_[key] = p;
    return p.texture ? &pictures_[key] : nullptr;
}

// A kept raster: "LTRR", width, height, the drawing's size and change time, then the pixels
// (RGBA). A drawing changed since (another size or time) is drawn again.
namespace {
// Written and read as raw bytes, padding included, so changing a field, its type or the order
// changes the file format.
struct RasterHeader {
    char magic[4] = {'L', 'T', 'R', 'R'};
    std::uint32_t width = 0, height = 0;
    std::uint64_t sourceSize = 0;
    std::int64_t sourceTime = 0;
};

// Describes the drawing as it is now. Width and height stay 0 for keepRaster to fill in; nothing
// is returned when size or time cannot be read.
std::optional<RasterHeader> headerFor(const std::filesystem::path& svg) {
    std::error_code ec;
    RasterHeader h;
    h.sourceSize = std::filesystem::file_size(svg, ec);
    if (ec) return std::nullopt;
    // A raw tick count of the file clock, fit for comparing two values for equality and not for
    // showing as a date.
    h.sourceTime = std::filesystem::last_write_time(svg, ec).time_since_epoch().count();
    if (ec) return std::nullopt;
    return h;
}

std::filesystem::path rasterFile(const std::filesystem::path& folder, const std::filesystem::path& svg, int bucket) {
    return folder / (svg.stem().string() + "@" + std::to_string(bucket) + ".rgba");
}
}  // namespace

// Reads a kept raster back, or returns null for a miss of whatever kind: no cache folder, no file,
// a changed drawing or a short file. picture then rasterises the drawing afresh. The caller frees
// the surface.
SDL_Surface* SdlBackend::cachedRaster(const std::filesystem::path& svg, int bucket) const {
    if (pictureCache_.empty()) return nullptr;
    auto expected = headerFor(svg);
    std::ifstream in(rasterFile(pictureCache_, svg, bucket), std::ios::binary);
    RasterHeader h;
    if (!expected || !in.read(reinterpret_cast<char*>(&h), sizeof h)) return nullptr;
    // The dimensions are checked before the surface is created, so a damaged header cannot ask for
    // a huge one.
    if (std::memcmp(h.magic, expected->magic, 4) != 0 || h.sourceSize != expected->sourceSize ||
        h.sourceTime != expected->sourceTime || h.width == 0 || h.height == 0 || h.width > 4096 || h.height > 4096) {
        return nullptr;
    }
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, static_cast<int>(h.width), static_cast<int>(h.height), 32,
                                                    SDL_PIXELFORMAT_RGBA32);
    if (!s) return nullptr;
    bool ok = true;
    // Rows are packed in the file, while the surface's pitch may be wider than four bytes a pixel,
    // so they are read one at a time.
    for (int y = 0; ok && y < s->h; ++y) {
        ok = static_cast<bool>(in.read(static_cast<char*>(s->pixels) + y * s->pitch, static_cast<std::streamsize>(s->w) * 4));
    }
    if (!ok) {
        SDL_FreeSurface(s);
        return nullptr;
    }
    return s;
}

// Stores a fresh raster for later starts. It works on a converted copy, so the caller still owns
// `surface`; after one failed write the rest of the run skips this.
void SdlBackend::keepRaster(const std::filesystem::path& svg, int bucket, SDL_Surface* surface) const {
    if (pictureCache_.empty() || cacheWriteFailed_) return;
    auto h = headerFor(svg);
    SDL_Surface* rgba = h ? SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0) : nullptr;
    if (!rgba) return;
    h->width = static_cast<std::uint32_t>(rgba->w);
    h->height = static_cast<std::uint32_t>(rgba->h);
    std::error_code ec;
    // An error here needs no check of its own: without the folder, the write below fails and is
    // handled there.
    std::filesystem::create_directories(pictureCache_, ec);
    const auto file = rasterFile(pictureCache_, svg, bucket);
    // The data goes to a side file and is renamed when written, so an interrupted write does not
    // leave half a picture under the final name.
    auto part = file;
    part += ".part";
    bool ok = false;
    {
        // The enclosing block closes the stream, and so writes out its buffer, before the rename.
        std::ofstream out(part, std::ios::binary | std::ios::trunc);
        ok = static_cast<bool>(out.write(reinterpret_cast<const char*>(&*h), sizeof *h));
        for (int y = 0; ok && y < rgba->h; ++y) {
            ok = static_cast<bool>(
                out.write(static_cast<const char*>(rgba->pixels) + y * rgba->pitch, static_cast<std::streamsize>(rgba->w) * 4));
        }
    }
    SDL_FreeSurface(rgba);
    if (ok) std::filesystem::rename(part, file, ec);
    if (!ok || ec) {
        std::filesystem::remove(part, ec);
        cacheWriteFailed_ = true;  // a full disk or a read-only folder: draw every time, said once
        Logs::device("pictures: cannot keep drawn pictures in " + pictureCache_.string() + "; they are drawn at each start");
    }
}

// --- drawing -----------------------------------------------------------------------

void SdlBackend::pushClip(const ScreenRect& r) {
    Clip c{static_cast<int>(std::floor(r.x)), static_cast<int>(std::floor(r.y)), static_cast<int>(std::ceil(r.w)),
           static_cast<int>(std::ceil(r.h))};
    if (!clips_.empty()) {
        // A nested clip can only shrink: an outer span of 0 to 100 and an inner one from 80 with
        // width 50 leave 80 to 100. Spans that do not meet give size 0, not a negative one.
        const Clip& o = clips_.back();
        int x0 = std::max(c.x, o.x), y0 = std::max(c.y, o.y);
        int x1 = std::min(c.x + c.w, o.x + o.w), y1 = std::min(c.y + c.h, o.y + o.h);
        c = {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
    }
    // The stack holds clips already cut to their parents, so popClip can restore the one below
    // without recomputing.
    clips_.push_back(c);
    SDL_Rect rect{c.x, c.y, c.w, c.h};
    SDL_RenderSetClipRect(renderer_, &rect);
}

void SdlBackend::popClip() {
    // An unmatched pop is ignored; with no clip left, the null rectangle turns clipping off.
    if (!clips_.empty()) clips_.pop_back();
    if (clips_.empty()) {
        SDL_RenderSetClipRect(renderer_, nullptr);
    } else {
        SDL_Rect rect{clips_.back().x, clips_.back().y, clips_.back().w, clips_.back().h};
        SDL_RenderSetClipRect(renderer_, &rect);
    }
}

void SdlBackend::drawRect(const DrawCommand& c) {
    const ScreenRect& r = c.rect;
    if (r.w <= 0 || r.h <= 0 || c.color.a <= 0) return;
    SDL_Color col = toSdl(c.color);
    // Held to half the shorter side: a radius of 30 on a 100 by 40 rectangle becomes 20 and gives
    // round ends.
    float radius = std::min({c.cornerRadius, r.w / 2, r.h / 2});
    float cx = r.x + r.w / 2, cy = r.y + r.h / 2;
    std::vector<SDL_Vertex> vertices;
    std::vector<int> indices;
    auto vertex = [&](float x, float y) {
        SDL_FPoint p = rotated(x, y, cx, cy, c.angle);
        vertices.push_back(SDL_Vertex{p, col, SDL_FPoint{0, 0}});
    };
    // Vertex 0 is the centre; the outline follows, and the shape is filled as a fan of triangles
    // around it.
    vertex(cx, cy);
    if (radius < 0.5f) {
        vertex(r.x, r.y);
        vertex(r.x + r.w, r.y);
        vertex(r.x + r.w, r.y + r.h);
        vertex(r.x, r.y + r.h);
    } else {
        // Larger corners get more segments, within 4 to 16: radius 20 gives 10, while radius 6
        // would give 3 and gets 4.
        const int steps = std::clamp(static_cast<int>(radius / 2), 4, 16);
        // Centre and starting angle of each corner's quarter circle. With y downwards -90 points
        // up, so the order top right, bottom right, bottom left, top left traces the outline in
        // one clockwise sweep.
        const float corners[4][3] = {{r.x + r.w - radius, r.y + radius, -90},
                                     {r.x + r.w - radius, r.y + r.h - radius, 0},
                                     {r.x + radius, r.y + r.h - radius, 90},
                                     {r.x + radius, r.y + radius, 180}};
        for (const auto& corner : corners) {
            for (int i = 0; i <= steps; ++i) {
                float a = (corner[2] + 90.0f * static_cast<float>(i) / static_cast<float>(steps)) * kPi / 180.0f;
                vertex(corner[0] + radius * std::cos(a), corner[1] + radius * std::sin(a));
            }
        }
    }
    // Counts the outline without the centre. The modulo below joins the last point to the first:
    // with four points the last triangle is 0, 4, 1.
    int ring = static_cast<int>(vertices.size()) - 1;
    for (int i = 0; i < ring; ++i) {
        indices.push_back(0);
        indices.push_back(1 + i);
        indices.push_back(1 + (i + 1) % ring);
    }
    SDL_RenderGeometry(renderer_, nullptr, vertices.data(), static_cast<int>(vertices.size()), indices.data(),
                       static_cast<int>(indices.size()));
}

void SdlBackend::drawSprite(const DrawCommand& c) {
    const ScreenRect& r = c.rect;
    if (r.w <= 0 || r.h <= 0 || c.color.a <= 0) return;
    // Estimates the size of the whole picture from the part shown: a rectangle 100 wide showing
    // half the width asks for 200, hence bucket 256. The lower limit of 0.01 avoids a division by
    // zero.
    int hint = static_cast<int>(std::max(r.w / std::max(c.uv.w, 0.01f), r.h / std::max(c.uv.h, 0.01f)));
    const Picture* p = picture(c.sprite, hint);
    if (!p) return;
    SDL_Color col = toSdl(c.color);
    // The tint is stored in the cached texture, which other sprites share, so it is set again for
    // each draw. SDL_RenderGeometry ignores it, which is why the fan below carries the colour in
    // its vertices.
    SDL_SetTextureColorMod(p->texture, col.r, col.g, col.b);
    SDL_SetTextureAlphaMod(p->texture, col.a);
    if (c.fillMethod == FillMethod::Radial360 && c.fillAmount < 0.999f) {
        if (c.fillAmount <= 0) return;
        // A fan from the centre, clockwise from the origin side, cut to the rectangle.
        float cx = r.x + r.w / 2, cy = r.y + r.h / 2;
        const float start[4] = {90, 0, -90, 180};  // bottom, right, top, left (screen angles)
        float a0 = start[std::clamp(c.fillOrigin, 0, 3)];
        // The detail follows the angle covered: a quarter takes 16 steps of about 5.6 degrees, and
        // small fills still get 4.
        int steps = std::max(4, static_cast<int>(64 * c.fillAmount));
        std::vector<SDL_Vertex> v;
        std::vector<int> idx;
        auto add = [&](float x, float y) {
            // Texture coordinates come from the position before rotation, so the picture stays in
            // place and the fill only uncovers it.
            float u = c.uv.x + (x - r.x) / r.w * c.uv.w, w = c.uv.y + (y - r.y) / r.h * c.uv.h;
            v.push_back(SDL_Vertex{rotated(x, y, cx, cy, c.angle), col, SDL_FPoint{u, w}});
        };
        add(cx, cy);
        for (int i = 0; i <= steps; ++i) {
            float a = (a0 + 360.0f * c.fillAmount * static_cast<float>(i) / static_cast<float>(steps)) * kPi / 180.0f;
            float dx = std::cos(a), dy = std::sin(a);
            // Distance along the ray to the nearer edge line. For 100 by 60 at 45 degrees the
            // sides lie at 70.7 and 42.4, so the ray ends at 42.4. A direction parallel to a side
            // gets a huge distance instead of a division by almost zero.
            float t = std::min(std::abs(dx) > 1e-6f ? (r.w / 2) / std::abs(dx) : 1e9f,
                               std::abs(dy) > 1e-6f ? (r.h / 2) / std::abs(dy) : 1e9f);
            add(cx + dx * t, cy + dy * t);
        }
        // Unlike in drawRect the fan is not closed, since the last rim point must not be joined to
        // the first.
        for (int i = 1; i + 1 < static_cast<int>(v.size()); ++i) {
            idx.push_back(0);
            idx.push_back(i);
            idx.push_back(i + 1);
        }
        SDL_RenderGeometry(renderer_, p->texture, v.data(), static_cast<int>(v.size()), idx.data(), static_cast<int>(idx.size()));
        return;
    }
    // The shown part in texture pixels, at least one pixel each way so that a tiny part still has
    // something to copy.
    SDL_Rect src{static_cast<int>(c.uv.x * static_cast<float>(p->w)), static_cast<int>(c.uv.y * static_cast<float>(p->h)),
                 std::max(1, static_cast<int>(c.uv.w * static_cast<float>(p->w))),
                 std::max(1, static_cast<int>(c.uv.h * static_cast<float>(p->h)))};
    SDL_FRect dst{r.x, r.y, r.w, r.h};
    SDL_RenderCopyExF(renderer_, p->texture, &src, &dst, c.angle, nullptr, SDL_FLIP_NONE);
}

void SdlBackend::drawText(const DrawCommand& c) {
    if (c.text.empty() || c.color.a <= 0) return;
    const TextTexture* t = textTexture(c.text, static_cast<int>(std::lround(c.fontSize)), c.bold);
    if (!t) return;
    SDL_Color col = toSdl(c.color);
    SDL_SetTextureColorMod(t->texture, col.r, col.g, col.b);
    SDL_SetTextureAlphaMod(t->texture, col.a);
    // Emoji fade with the text but take no colour tint.
    if (t->emoji) SDL_SetTextureAlphaMod(t->emoji, col.a);
    // Whole pixel positions keep the glyphs sharp. The size is the texture's own, so the text is
    // not stretched to the command's rectangle.
    SDL_FRect dst{std::round(c.rect.x), std::round(c.rect.y), static_cast<float>(t->w), static_cast<float>(t->h)};
    // Relative to `dst`, so the text turns about the middle of the command's rectangle even when
    // the texture has another size.
    SDL_FPoint centre{c.rect.w / 2, c.rect.h / 2};
    for (SDL_Texture* layer : {t->texture, t->emoji}) {
        if (!layer) continue;
        if (c.angle != 0) SDL_RenderCopyExF(renderer_, layer, nullptr, &dst, c.angle, &centre, SDL_FLIP_NONE);
        else SDL_RenderCopyF(renderer_, layer, nullptr, &dst);
    }
}

void SdlBackend::draw(const DrawCommand& c) {
    switch (c.kind) {
        case DrawCommand::Kind::Clear: {
            // The alpha is fixed at 255, so the background is opaque. SDL_RenderClear ignores the
            // clip and fills the whole target.
            SDL_Color col = toSdl(c.color);
            SDL_SetRenderDrawColor(renderer_, col.r, col.g, col.b, 255);
            SDL_RenderClear(renderer_);
            break;
        }
        case DrawCommand::Kind::Rect: drawRect(c); break;
        case DrawCommand::Kind::Sprite: drawSprite(c); break;
        case DrawCommand::Kind::Text: drawText(c); break;
        case DrawCommand::Kind::PushClip: pushClip(c.rect); break;
        case DrawCommand::Kind::PopClip: popClip(); break;
    }
}

void SdlBackend::render(const DrawList& frame) {
    // Draws onto whatever target is set, which lets present and capture share it. Clips are reset
    // before and after, so a list with an unmatched PushClip does not cut the next frame.
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    clips_.clear();
    SDL_RenderSetClipRect(renderer_, nullptr);
    for (const auto& c : frame.commands) draw(c);
    clips_.clear();
    SDL_RenderSetClipRect(renderer_, nullptr);
}


// A frame like the last one on a window of the same size is not drawn again.
void SdlBackend::present(const DrawList& frame) {
    Vec2 size = windowSize();
    bool unchanged = size.x == lastSize_.x && size.y == lastSize_.y && frame.looksLike(last_);
    changed_ = !unchanged || forceRedraw_;
    // Skipping also skips SDL_RenderPresent and its wait for the display, so an unchanged frame
    // returns at once and does not pace the caller.
    if (!changed_) return;
    forceRedraw_ = false;
    render(frame);
    SDL_RenderPresent(renderer_);
    // Kept for the next comparison and for capture, which draws it again.
    last_ = frame;
    lastSize_ = size;
}

bool SdlBackend::capture(Bitmap& out) {
    Vec2 size = windowSize();
    int w = static_cast<int>(size.x), h = static_cast<int>(size.y);
    if (w <= 0 || h <= 0) return false;
    // Draws the last frame anew into a texture, because the window's own buffer need not hold it
    // after it has been presented.
    SDL_Texture* target = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ABGR8888, SDL_TEXTUREACCESS_TARGET, w, h);
    if (!target) return false;
    SDL_SetRenderTarget(renderer_, target);
    render(last_);
    out = Bitmap(w, h);
    bool ok = SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ABGR8888, out.rgba.data(), w * 4) == 0;
    // Drawing goes back to the window before the texture is destroyed, also when reading the
    // pixels failed.
    SDL_SetRenderTarget(renderer_, nullptr);
    SDL_DestroyTexture(target);
    return ok;
}

// --- sound -------------------------------------------------------------------------

Mix_Chunk* SdlBackend::chunk(const std::string& name) {
    auto found = chunks_.find(name);
    if (found != chunks_.end()) return found->second;
    Mix_Chunk* c = nullptr;
    if (auto file = assets_->soundPath(name)) c = Mix_LoadWAV(file->c_str());
    // The null is stored as well, so a missing sound is looked up and logged once.
    if (!c) Logs::device("sound '" + name + "' is missing or damaged; it is not played");
    chunks_[name] = c;
    return c;
}

// Returns a voice number for stopSound and isSoundPlaying, or 0 when nothing was started: no
// audio, no such sound, or no free channel.
int SdlBackend::playSound(const std::string& clip, float volume, bool loop) {
    if (!audioOpen_) return 0;
    Mix_Chunk* c = chunk(clip);
    if (!c) return 0;
    int channel = Mix_PlayChannel(-1, c, loop ? -1 : 0);
    if (channel < 0) return 0;
    // A channel keeps the volume of its previous sound, so it is set on each play; 0.5 gives 64 of
    // the mixer's 128.
    Mix_Volume(channel, static_cast<int>(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
    // The channel may have belonged to a sound that has ended. Voices still pointing at it are
    // dropped, otherwise stopping the old one would silence the new one.
    for (auto it = voices_.begin(); it != voices_.end();) {
        it = it->second == channel ? voices_.erase(it) : std::next(it);
    }
    int voice = nextVoice_++;
    voices_[voice] = channel;
    return voice;
}

void SdlBackend::stopSound(int voice) {
    auto it = voices_.find(voice);
    if (it == voices_.end()) return;
    if (audioOpen_) Mix_HaltChannel(it->second);
    voices_.erase(it);
}

bool SdlBackend::isSoundPlaying(int voice) const {
    auto it = voices_.find(voice);
    // A finished sound keeps its entry until the channel is reused, so the mixer is asked. It
    // counts a paused channel as playing.
    return it != voices_.end() && audioOpen_ && Mix_Playing(it->second) != 0;
}

void SdlBackend::setSoundPaused(bool paused) {
    if (!audioOpen_) return;
    if (paused) {
        Mix_Pause(-1);
        Mix_PauseMusic();
    } else {
        Mix_Resume(-1);
        Mix_ResumeMusic();
    }
}

// The mixer swaps its hook under the audio lock, so once the hook is off no callback is still
// reading the old stream; the new stream is in place before the hook that reads it goes on.
void SdlBackend::attachStream(AudioStream* stream) {
    // The stream is borrowed, not owned: it has to stay alive until another one or null is
    // attached. Without audio it is stored but not pulled.
    if (audioOpen_) Mix_HookMusic(nullptr, nullptr);
    stream_ = stream;
    if (audioOpen_ && stream) Mix_HookMusic(&SdlBackend::mixStream, this);
}

// Runs on the audio thread: resamples the attached stream to the mixer's rate, on both channels.
void SdlBackend::mixStream(void* self, std::uint8_t* out, int bytes) {
    auto* backend = static_cast<SdlBackend*>(self);
    auto* samples = reinterpret_cast<std::int16_t*>(out);
    // A frame is two 16-bit samples, hence four bytes.
    int frames = bytes / 4;
    AudioStream* stream = backend->stream_;
    if (!stream) {
        std::fill(samples, samples + frames * 2, std::int16_t{0});
        return;
    }
    // Source samples per output frame. A stream at 22050 into 44100 gives 0.5, so each sample is
    // held for two frames; with a step above 1 some samples are pulled and passed over.
    double step = static_cast<double>(stream->sampleRate()) / backend->streamRate_;
    for (int i = 0; i < frames; ++i) {
        // Phase and last sample live in the backend, so the next callback continues where this one
        // stopped.
        backend->streamPhase_ += step;
        while (backend->streamPhase_ >= 1.0) {
            std::int16_t next = 0;
            // A stream with nothing ready gives silence, and the timing runs on.
            if (stream->pull(&next, 1) == 0) next = 0;
            backend->streamSample_ = next;
            backend->streamPhase_ -= 1.0;
        }
        samples[2 * i] = backend->streamSample_;
        samples[2 * i + 1] = backend->streamSample_;
    }
}

// --- platform ----------------------------------------------------------------------

void SdlBackend::setKeepScreenOn(bool on) {
    if (on) SDL_DisableScreenSaver();
    else SDL_EnableScreenSaver();
}

bool SdlBackend::setClipboard(const std::string& text) { return SDL_SetClipboardText(text.c_str()) == 0; }

// No store app runs on a desktop, so market: addresses are left to their web fallback.
bool SdlBackend::openUrl(const std::string& url) {
    // Searching backwards from position 0 tests just the beginning of the address. False tells the
    // caller that nothing was opened.
    if (url.rfind("market:", 0) == 0) return false;
    return SDL_OpenURL(url.c_str()) == 0;
}

}  // namespace letrario
