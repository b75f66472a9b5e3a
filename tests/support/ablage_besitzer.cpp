// kavelo_ablage_besitzer: a clipboard owner for the tests, on the X server of DISPLAY.
//
//   kavelo_ablage_besitzer --art text|rich|lang|leer|nichts|bild [--auswahl] [--bleiben]
//
// Takes the clipboard (CLIPBOARD; with --auswahl also the selection, PRIMARY) with one content:
//   text    the plain text "Überweisung an Müller"
//   rich    rich text: text/html "<b>Überweisung</b> an <i>Müller</i>" and its plain text beside
//   lang    a long plain text: 20000 lines "Zeile 00001 Überweisung an Müller …" (about 1 MiB)
//   leer    a plain text that is empty
//   nichts  no data format at all (only the targets the protocol itself names)
//   bild    an image (16x16, red) and no text
// (the texts stand in tests/support/ablage_inhalt.h, which the tests compare with).
// Prints the line "bereit" on stdout once it owns every selection it takes; then ends at once,
// so that the clipboard's owner is gone (an X clipboard without a clipboard manager then offers
// no formats), or with --bleiben serves the content until it is killed or its stdin closes.
// Status 0; 2 for a wrong command line; 1 when it cannot take a selection.
#include "support/ablage_inhalt.h"

#include <QClipboard>
#include <QColor>
#include <QGuiApplication>
#include <QImage>
#include <QMimeData>
#include <QSocketNotifier>

#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <memory>

namespace {

QMimeData* inhalt(const QByteArray& art)
{
    auto* m = new QMimeData;
    if (art == "text") {
        m->setText(ablage_inhalt::text());
    } else if (art == "rich") {
        m->setHtml(ablage_inhalt::html());
        m->setText(ablage_inhalt::text());
    } else if (art == "lang") {
        m->setText(ablage_inhalt::lang());
    } else if (art == "leer") {
        m->setText(QString());
    } else if (art == "nichts") {
        // no format
    } else if (art == "bild") {
        QImage bild(16, 16, QImage::Format_RGB32);
        bild.fill(QColor(Qt::red));
        m->setImageData(bild);
    } else {
        delete m;
        return nullptr;
    }
    return m;
}

} // namespace

int main(int argc, char** argv)
{
    QByteArray art;
    bool auswahl = false;
    bool bleiben = false;
    bool falsch = false;
    for (int i = 1; i < argc; ++i) {
        if (!std::strcmp(argv[i], "--art") && i + 1 < argc)
            art = argv[++i];
        else if (!std::strcmp(argv[i], "--auswahl"))
            auswahl = true;
        else if (!std::strcmp(argv[i], "--bleiben"))
            bleiben = true;
        else
            falsch = true;
    }
    if (falsch || !std::unique_ptr<QMimeData>(inhalt(art))) {
        std::fprintf(stderr, "Aufruf: %s --art text|rich|lang|leer|nichts|bild [--auswahl] [--bleiben]\n", argv[0]);
        return 2;
    }

    qputenv("QT_QPA_PLATFORM", "xcb");
    QGuiApplication app(argc, argv);
    QClipboard* ablage = QGuiApplication::clipboard();
    ablage->setMimeData(inhalt(art), QClipboard::Clipboard);
    if (auswahl)
        ablage->setMimeData(inhalt(art), QClipboard::Selection);
    if (!ablage->ownsClipboard() || (auswahl && !ablage->ownsSelection())) {
        std::fprintf(stderr, "die Ablage ist nicht zu nehmen\n");
        return 1;
    }
    std::printf("bereit\n");
    std::fflush(stdout);
    if (!bleiben)
        return 0;

    // Until stdin closes (or a signal ends it).
    QSocketNotifier eingabe(STDIN_FILENO, QSocketNotifier::Read);
    QObject::connect(&eingabe, &QSocketNotifier::activated, &app, [&] {
        char puffer[256];
        if (::read(STDIN_FILENO, puffer, sizeof puffer) <= 0)
            QGuiApplication::quit();
    });
    return QGuiApplication::exec();
}
