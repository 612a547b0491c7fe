// sdl placeholder
