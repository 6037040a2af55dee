// Build-time program: rasterises the game's SVG icon into the PNG sizes desktops look for.
//   render-icons ICON.svg OUT_DIR 48 64 128 256   ->  OUT_DIR/48x48/org.letrario.game.png ...
#include <SDL.h>
#include <SDL_image.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/Bitmap.h"
#include "engine/PngWriter.h"

// Sizes are handled one at a time, so a bad argument stops the run but leaves earlier PNGs in
// place: with "48 abc", the 48 icon is written before the exit with 2.
int main(int argc, char** argv) {
    if (argc < 4) {
        std::fprintf(stderr, "usage: render-icons ICON.svg OUT_DIR SIZE...\n");
        return 2;
    }
    const std::filesystem::path out = argv[2];
    for (int i = 3; i < argc; ++i) {
        // atoi gives 0 for text that doesn't start with a number, so the range test below refuses
        // it too.
        const int size = std::atoi(argv[i]);
        if (size <= 0 || size > 4096) {
            std::fprintf(stderr, "render-icons: '%s' is not a size\n", argv[i]);
            return 2;
        }
        // Reopened for each size so the SVG is drawn afresh at that resolution, not scaled from
        // another bitmap.
        SDL_RWops* rw = SDL_RWFromFile(argv[1], "rb");
        SDL_Surface* drawn = rw ? IMG_LoadSizedSVG_RW(rw, size, size) : nullptr;
        if (rw) SDL_RWclose(rw);
        // A failed open, draw or conversion leaves rgba null, so one check covers all three.
        SDL_Surface* rgba = drawn ? SDL_ConvertSurfaceFormat(drawn, SDL_PIXELFORMAT_ABGR8888, 0) : nullptr;
        if (drawn) SDL_FreeSurface(drawn);
        if (!rgba) {
            std::fprintf(stderr, "render-icons: cannot draw %s: %s\n", argv[1], SDL_GetError());
            return 1;
        }
        letrario::Bitmap bitmap(rgba->w, rgba->h);
        for (int y = 0; y < rgba->h; ++y) {
            // Surface rows may be padded, so the source steps by pitch while the bitmap is packed:
            // at width 48, row 2 starts at byte 384.
            const auto* row = static_cast<const std::uint8_t*>(rgba->pixels) + y * rgba->pitch;
            std::copy(row, row + rgba->w * 4, bitmap.rgba.begin() + static_cast<std::ptrdiff_t>(y) * rgba->w * 4);
        }
        SDL_FreeSurface(rgba);
        const std::string dir = std::to_string(size) + "x" + std::to_string(size);
        std::error_code ec;
        std::filesystem::create_directories(out / dir, ec);
        if (!letrario::PngWriter::write(bitmap, out / dir / "org.letrario.game.png")) {
            std::fprintf(stderr, "render-icons: cannot write %s\n", (out / dir).c_str());
            return 1;
        }
    }
    return 0;
}
