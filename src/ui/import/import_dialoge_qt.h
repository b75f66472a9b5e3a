#pragma once
// The Qt side of the import run: the open-file dialog and the modal field assignment window
// of the share-price road, installed into the core pipeline at start, and the share window's
// price import through that road.
namespace import_dialoge_qt {

void installieren();
void entfernen();

} // namespace import_dialoge_qt
