#pragma once

#include <QString>
#include <functional>
#include <string_view>

namespace controls {

// The application's title, as error boxes carry it: the program file's name cut at its first dot,
// its first letter upper case and the rest lower case ("varelon" gives "Varelon").
QString ApplicationTitle(const QString& program_file_name);

// Shows an error the way the application shows every error: the message with the full-stop rule
// of route::ErrorBoxText, the application's title as caption, a stop icon and an OK button,
// modal. The message is UTF-8.
void ShowErrorBox(std::string_view message);

// What ShowErrorBox does with the caption and text it made. Tests put a recorder here so that no
// test ever waits on a modal box; an empty hook brings the modal box back. Returns the hook it
// replaces.
using ErrorBoxHook = std::function<void(const QString& caption, const QString& text)>;
ErrorBoxHook SetErrorBoxHook(ErrorBoxHook hook);

}  // namespace controls
