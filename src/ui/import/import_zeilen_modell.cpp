/*
 * Serves the records of an import run to a view as a flat, read-only table. The run belongs to the
 * window and is read by reference, while the model keeps just its own row count, so replacing the
 * run does not by itself change the list. The window calls zeigen after a new run and leeren
 * before the old one goes; entfernen changes run and list together.
 */
#include "ui/import/import_zeilen_modell.h"

#include "core/base/konstanten_definitionen_texte.h"
#include "core/import/import_pruefung.h"
#include "ui/fenster/listen_spalten.h"

#include <QBrush>

namespace KD = Konstanten_definitionen;

Importzeilen_modell::Importzeilen_modell(std::optional<Import_daten>& lauf, QObject* eltern)
    : QAbstractTableModel(eltern), lauf_(lauf), spalten_(listen_spalten::buchungs_spalten(KD::k_txt_haushaltstyp()))
{
    spalten_.push_back({.name = QStringLiteral("schluss"), .breite = Fensterbearbeitung::Spaltenbreite::verborgen});
}

int Importzeilen_modell::rowCount(const QModelIndex& eltern) const { return eltern.isValid() ? 0 : zeilen_; }

int Importzeilen_modell::columnCount(const QModelIndex& eltern) const
{
    return eltern.isValid() ? 0 : static_cast<int>(spalten_.size());
}

// Example: 5 rows are listed and the run is replaced by one of 3 records; until the next zeigen,
// rows 3 and 4 give nullptr and data answers with an empty value. The pointer refers into the run
// and must not be kept across a change of it.
const zerlegter_datensatz* Importzeilen_modell::satz(int zeile) const
{
    // The run may have been replaced before the list follows it: no row outlives its record.
    if (!lauf_ || zeile < 0 || zeile >= zeilen_ || zeile >= static_cast<int>(lauf_->daten.size()))
        return nullptr;
    return &lauf_->daten[static_cast<std::size_t>(zeile)];
}

QVariant Importzeilen_modell::data(const QModelIndex& index, int rolle) const
{
    const zerlegter_datensatz* s = index.isValid() ? satz(index.row()) : nullptr;
    if (!s)
        return {};
    switch (rolle) {
    case Qt::DisplayRole: {
        const std::size_t c = static_cast<std::size_t>(index.column());
        // A column without a field, or one past the description, shows as empty text.
        return c < spalten_.size() && spalten_[c].feld ? Import_pruefung::listen_feld(*s, *spalten_[c].feld) : QString();
    }
    case Qt::TextAlignmentRole:
        if (index.column() < static_cast<int>(spalten_.size()))
            return QVariant::fromValue(listen_spalten::ausrichtung(spalten_[static_cast<std::size_t>(index.column())]));
        return {};
    case Qt::ForegroundRole:
        if (!s->e_fehler.isEmpty())
            return QBrush(Qt::red);
        return {};
    case Qt::ToolTipRole:
        if (!s->e_fehler.isEmpty())
            return Import_pruefung::fehler_zeile(*s);
        return {};
    case listen_spalten::k_rolle_kuerzbar:
        // A refused record's raw line (a bank's metadata) gives the columns no width.
        return !s->e_fehler.isEmpty();
    default:
        return {};
    }
}

QVariant Importzeilen_modell::headerData(int spalte, Qt::Orientation o, int rolle) const
{
    const listen_spalten::Spalten& s = spalten_;
    if (o != Qt::Horizontal || spalte < 0 || spalte >= static_cast<int>(s.size()))
        return {};
    if (rolle == Qt::TextAlignmentRole)
        return QVariant::fromValue(listen_spalten::ausrichtung(s[static_cast<std::size_t>(spalte)]));
    if (rolle == Qt::DisplayRole)
        return s[static_cast<std::size_t>(spalte)].kopf;
    return {};
}

void Importzeilen_modell::zeigen()
{
    beginResetModel();
    // Counted between begin and end of the reset, so that the view never sees a new count without
    // being told.
    zeilen_ = lauf_ ? static_cast<int>(lauf_->daten.size()) : 0;
    endResetModel();
}

void Importzeilen_modell::leeren()
{
    beginResetModel();
    zeilen_ = 0;
    endResetModel();
}

// Rows and records can differ in number: after leeren a record can still be erased, but then
// without row signals, since the view knows no such row. For a listed row, beginRemoveRows has to
// come before the erase and the lowered count before endRemoveRows, as Qt requires.
void Importzeilen_modell::entfernen(int n)
{
    if (!lauf_ || n < 0 || n >= static_cast<int>(lauf_->daten.size()))
        return;
    const bool gelistet = n < zeilen_;
    if (gelistet)
        beginRemoveRows(QModelIndex(), n, n);
    lauf_->daten.erase(lauf_->daten.begin() + n);
    if (gelistet) {
        --zeilen_;
        endRemoveRows();
    }
}
