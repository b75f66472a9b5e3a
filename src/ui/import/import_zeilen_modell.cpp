#include "ui/import/import_zeilen_modell.h"

#include "core/base/konstanten_definitionen_texte.h"
#include "core/import/import_pruefung.h"

#include <QBrush>

namespace KD = Konstanten_definitionen;

namespace {

constexpr int k_betrag_spalte = 6;

} // namespace

Importzeilen_modell::Importzeilen_modell(std::optional<Import_daten>& lauf, QObject* eltern)
    : QAbstractTableModel(eltern), lauf_(lauf)
{
}

int Importzeilen_modell::rowCount(const QModelIndex& eltern) const { return eltern.isValid() ? 0 : zeilen_; }

int Importzeilen_modell::columnCount(const QModelIndex& eltern) const
{
    return eltern.isValid() ? 0 : Import_pruefung::k_spalten;
}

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
    case Qt::DisplayRole:
        return Import_pruefung::listen_feld(*s, index.column());
    case Qt::TextAlignmentRole:
        if (index.column() == k_betrag_spalte)
            return QVariant::fromValue(Qt::Alignment(Qt::AlignRight | Qt::AlignVCenter));
        return {};
    case Qt::ForegroundRole:
        if (!s->e_fehler.isEmpty())
            return QBrush(Qt::red);
        return {};
    case Qt::ToolTipRole:
        if (!s->e_fehler.isEmpty())
            return Import_pruefung::fehler_zeile(*s);
        return {};
    default:
        return {};
    }
}

QVariant Importzeilen_modell::headerData(int spalte, Qt::Orientation o, int rolle) const
{
    if (o != Qt::Horizontal)
        return {};
    if (rolle == Qt::TextAlignmentRole && spalte == k_betrag_spalte)
        return QVariant::fromValue(Qt::Alignment(Qt::AlignRight | Qt::AlignVCenter));
    if (rolle != Qt::DisplayRole)
        return {};
    switch (spalte) {
    case 0: return KD::k_txt_datum();
    case 1: return KD::k_txt_haushaltstyp();
    case 2: return KD::k_txt_untertyp();
    case 3: return KD::k_txt_quellkonto();
    case 4: return KD::k_txt_zielkonto();
    case 5: return KD::k_txt_text();
    case k_betrag_spalte: return KD::k_txt_betrag();
    default: return QString();
    }
}

void Importzeilen_modell::zeigen()
{
    beginResetModel();
    zeilen_ = lauf_ ? static_cast<int>(lauf_->daten.size()) : 0;
    endResetModel();
}

void Importzeilen_modell::leeren()
{
    beginResetModel();
    zeilen_ = 0;
    endResetModel();
}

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
