// The floor the game's start is measured against: a bare SDL2 program that opens a window the
// game's size, draws one line of text in the game's font, says when that frame is on the screen
// ("first frame at T", T on the monotonic clock, as the game's --first-frame does) and leaves.
//   bench_floor_sdl [FONT.ttf]
#include <SDL.h>
#include <SDL_ttf.h>

#include <chrono>
#include <cstdio>

int main(int argc, char** argv) {
    const char* fontFile = argc > 1 ? argv[1] : LETRARIO_BUILD_ASSETS "/fonts/DejaVuSans.ttf";
    if (SDL_Init(SDL_INIT_VIDEO) != 0 || TTF_Init() != 0) return 1;
    SDL_Window* window = SDL_CreateWindow("floor", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 450, 800, SDL_WINDOW_SHOWN);
    SDL_Renderer* renderer = window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC) : nullptr;
    if (!renderer && window) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    TTF_Font* font = TTF_OpenFont(fontFile, 32);
    if (!renderer || !font) return 1;
    SDL_SetRenderDrawColor(renderer, 27, 42, 73, 255);
    SDL_RenderClear(renderer);
    SDL_Surface* line = TTF_RenderUTF8_Blended(font, "Letrario", SDL_Color{255, 255, 255, 255});
    SDL_Texture* text = line ? SDL_CreateTextureFromSurface(renderer, line) : nullptr;
    if (text) {
        SDL_Rect at{40, 300, line->w, line->h};
        SDL_RenderCopy(renderer, text, nullptr, &at);
    }
    SDL_RenderPresent(renderer);
    std::printf("first frame at %.6f\n",
                std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count());
    std::fflush(stdout);
    if (text) SDL_DestroyTexture(text);
    if (line) SDL_FreeSurface(line);
    TTF_CloseFont(font);
    TTF_Quit();
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}
