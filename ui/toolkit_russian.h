#pragma once

// The toolkit's own texts (dialog buttons, the error box's title) in Russian,
// whatever the system's language: the window speaks nothing else. Call before
// the first dialog. Without Qt's Russian catalogue the toolkit stays English.
bool InstallToolkitRussian();
