# Sound effects: tools/make-sounds.cpp synthesises them at build time into
# ${LETRARIO_ASSETS_DIR}/sounds/. Nothing recorded is shipped.
add_executable(make-sounds ${CMAKE_SOURCE_DIR}/tools/make-sounds.cpp)
target_link_libraries(make-sounds PRIVATE letrario_warnings)

set(LETRARIO_SOUND_NAMES correct wrong pass coin click tick timeup finish help lose_life daily)
set(LETRARIO_SOUNDS_DIR ${LETRARIO_ASSETS_DIR}/sounds)
set(_sound_files)
foreach(_sound IN LISTS LETRARIO_SOUND_NAMES)
  list(APPEND _sound_files ${LETRARIO_SOUNDS_DIR}/${_sound}.wav)
endforeach()

add_custom_command(
  OUTPUT ${_sound_files}
  COMMAND make-sounds ${LETRARIO_SOUNDS_DIR}
  DEPENDS make-sounds
  COMMENT "Synthesising the sound effects"
  VERBATIM)
add_custom_target(game_sounds ALL DEPENDS ${_sound_files})
