#pragma once

// What every test runs in, for the test programs (SealedEnvironment.cpp) and
// the end-to-end helpers alike: CMake copies these lists into the shell file
// lib.sh sources, so keep one entry a line as written.
namespace sealed {

// Each variable points to a folder of that name in the test's own folder.
struct Folder {
    const char *variable;
    const char *folder;
};
inline constexpr Folder kFolders[] = {
    {"HOME", "home"},
    {"XDG_DATA_HOME", "data"},
    {"XDG_CONFIG_HOME", "config"},
    {"XDG_CACHE_HOME", "cache"},
    {"XDG_STATE_HOME", "state"},
    {"XDG_RUNTIME_DIR", "runtime"},
};

// The language every test reads and draws in; every LC_ variable is unset.
inline constexpr char kLanguage[] = "C.UTF-8";

// Unset: a Japanese desktop names the faces in Japanese, a doubled screen or
// another style moves every pixel the tests measure.
inline constexpr const char *kUnset[] = {
    "LANGUAGE",
    "FC_LANG",
    // The screen's scale and resolution.
    "QT_SCALE_FACTOR",
    "QT_SCREEN_SCALE_FACTORS",
    "QT_AUTO_SCREEN_SCALE_FACTOR",
    "QT_ENABLE_HIGHDPI_SCALING",
    "QT_SCALE_FACTOR_ROUNDING_POLICY",
    "QT_USE_PHYSICAL_DPI",
    "QT_FONT_DPI",
    // The style, the desktop's theme and what it would load.
    "QT_STYLE_OVERRIDE",
    "QT_QPA_PLATFORMTHEME",
    "XDG_CURRENT_DESKTOP",
    "DESKTOP_SESSION",
    "KDE_FULL_SESSION",
    "GNOME_DESKTOP_SESSION_ID",
    "QT_IM_MODULE",
    "QT_PLUGIN_PATH",
    "QT_QPA_FONTDIR",
    "FONTCONFIG_FILE",
    "FONTCONFIG_PATH",
};

} // namespace sealed
