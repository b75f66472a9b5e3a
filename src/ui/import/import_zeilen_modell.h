#pragma once
// The review window's list: the records of the import run as rows, served on demand from the
// run itself; a refused record's row is red, names its errors in its tooltip and may be cut by
// the columns fitted to the records read.
#include "core/import/import_daten.h"
#include "ui/fenster/listen_spalten.h"

#include <QAbstractTableModel>

#include <optional>

class Importzeilen_modell final : public QAbstractTableModel {
public:
    // lauf: the window's run, read at each request; the rows are those of the last zeigen.
    explicit Importzeilen_modell(std::optional<Import_daten>& lauf, QObject* eltern = nullptr);

    int rowCount(const QModelIndex& eltern = QModelIndex()) const override;
    int columnCount(const QModelIndex& eltern = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int rolle) const override;
    QVariant headerData(int spalte, Qt::Orientation o, int rolle) const override;
    // The list's columns: the booking columns and a closing one never seen.
    const listen_spalten::Spalten& spalten() const { return spalten_; }

    // The run's records listed, or none.
    void zeigen();
    void leeren();
    // Record n taken out of the run and its row out of the list.
    void entfernen(int n);

private:
    const zerlegter_datensatz* satz(int zeile) const;

    std::optional<Import_daten>& lauf_;
    int zeilen_ = 0;
    listen_spalten::Spalten spalten_;
};
