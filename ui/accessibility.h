#pragma once

// What a screen reader finds in the window's own controls. Qt describes its
// buttons, lists and fields by itself; a caption or picture that acts is, to
// Qt, static text or a bare widget with nothing to press. Here each says what
// it does (a button, a link, a figure with a menu) and offers the action that
// a click, Space or the menu keys would take.

// Registers the description of the window's own controls with Qt, once.
void InstallAccessibility();
