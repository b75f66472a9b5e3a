#pragma once
// The texts of a list box for the list output: headings and cells of every column.
#include "core/listings/listbox_ausgabe.h"

class QTreeWidget;

Listbox_inhalt listbox_inhalt(const QTreeWidget* liste);
