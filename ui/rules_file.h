#pragma once

// Where the window takes other rules than the built-in ones from: the file
// that --rules names, else rules.toml in the user's data folder under the
// application id (which follows XDG_DATA_HOME), where a player puts the rules
// of a patch once. They are put in force before the window is built, since
// the pendant list, the title and every price come from the rules in force.

#include <QString>

class Prompter;

// $XDG_DATA_HOME/<application id>/rules.toml, or its like elsewhere.
QString DataFolderRulesPath();

// Puts in force the rules of `named`, or where that is empty those of the
// data folder's rules file if there is one. A file that cannot be read, or
// that the reader refuses, leaves the built-in rules in force and is told
// once: the reader's line on standard error and in the error box, which
// `prompter` shows.
void UseRulesFile(const QString& named, Prompter& prompter);
