// Loaded into the real program with LD_PRELOAD: it watches the windows the program shows and,
// at the first one that stays on a first start (the preferences), asks the program's own
// picture accessors for its pictures and reads the icon and desktop name the windows carry.
// It prints one line per finding and ends the process: exit code 0 when all were found.
#include <QApplication>
#include <QIcon>
#include <QPixmap>
#include <QTimer>
#include <QWidget>

#include <cstdio>
#include <unistd.h>

// The program exports its functions (ENABLE_EXPORTS); these come from it.
namespace bilder {
QPixmap neues_bild_fuer_Startw();
QPixmap ZaderirI128x128();
QPixmap kaveloicon_128x128();
QPixmap Stop();
} // namespace bilder

namespace {

int fehler = 0;

void zeile(bool gut, const QString& was)
{
    if (!gut)
        ++fehler;
    std::printf("SONDE %s %s\n", gut ? "gut" : "FEHLT", qPrintable(was));
    std::fflush(stdout);
}

void pruefen(const QWidget* fenster)
{
    zeile(true, QStringLiteral("Fenster \"%1\"").arg(fenster->windowTitle()));
    const struct {
        const char* name;
        QPixmap (*bild)();
    } bilder[] = {{"neues_bild_fuer_Startw", bilder::neues_bild_fuer_Startw},
                  {"ZaderirI128x128", bilder::ZaderirI128x128},
                  {"kaveloicon_128x128", bilder::kaveloicon_128x128},
                  {"Stop", bilder::Stop}};
    for (const auto& b : bilder)
        zeile(!b.bild().isNull(), QStringLiteral("Bild %1").arg(QLatin1String(b.name)));
    const QIcon symbol = fenster->windowIcon();
    for (const int groesse : {48, 128, 256}) {
        const bool da = symbol.availableSizes().contains(QSize(groesse, groesse));
        zeile(da, QStringLiteral("Fenstersymbol %1 px").arg(groesse));
    }
    zeile(QGuiApplication::desktopFileName() == QStringLiteral("de.kavelo.KAVELO"),
          QStringLiteral("Desktop-Datei \"%1\"").arg(QGuiApplication::desktopFileName()));
}

struct Sonde final : QObject {
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (e->type() != QEvent::Show || !o->isWidgetType())
            return false;
        const auto* w = static_cast<QWidget*>(o);
        if (!w->isWindow())
            return false;
        std::printf("SONDE gezeigt \"%s\"\n", qPrintable(w->windowTitle()));
        if (w->windowTitle().contains(QStringLiteral("Voreinstellungen"))) {
            pruefen(w);
            std::fflush(stdout);
            _exit(fehler == 0 ? 0 : 1);
        }
        return false;
    }
};

void einsetzen()
{
    qApp->installEventFilter(new Sonde);
    // The first window comes within seconds; without it the run has failed.
    QTimer::singleShot(30000, [] {
        std::printf("SONDE FEHLT kein Voreinstellungsfenster nach 30 s\n");
        std::fflush(stdout);
        _exit(1);
    });
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(einsetzen)
