/*
 * Decides what a typed character becomes: itself, another one, or 0 when dropped. The rules run in
 * a fixed order, from keys that pass untouched through those tied to the control's name prefix to
 * the characters refused everywhere. doLogin() handles the login windows' special keys first and
 * leaves the others to filtrar().
 */
#include "FiltroDeTeclas.h"

#include "CaixaMensagem.h"
#include "ComboBox.h"
#include "Erro.h"

#include <QStringList>

namespace {

constexpr int Backspace = 8;
constexpr int CtrlA = 1;
constexpr int CtrlC = 3;
constexpr int CtrlX = 24;
constexpr int CtrlV = 22;
constexpr int CtrlZ = 26;

// Returns the 0 that means a dropped key, so callers can warn and drop in one statement.
int recusar(const QString& texto, const QString& titulo)
{
    CaixaMensagem::atual().mostrar(texto, titulo, vbOKOnly, vbExclamation);
    return 0;
}

bool numerico(int k)
{
    return (k >= '0' && k <= '9') || k == ',' || k == '-' || k == '?';
}

}  // namespace

namespace FiltroDeTeclas {

bool teclaDeEdicao(int KeyAscii)
{
    return KeyAscii == Backspace || KeyAscii == CtrlA || KeyAscii == CtrlX || KeyAscii == CtrlV || KeyAscii == CtrlZ;
}

int filtrar(int KeyAscii, const QString& nomeDoControle, bool listaLivre, const QString& avisoSoNumeros)
{
    // Comes first because these control codes would fail the digits test below.
    if (KeyAscii == CtrlC || teclaDeEdicao(KeyAscii))
        return KeyAscii;
    const QString prefixo = nomeDoControle.left(2).toUpper();
    const bool decimal = prefixo == QLatin1String("VL") || prefixo == QLatin1String("TX");
    if (decimal && KeyAscii == '.')
        return ',';
    // Dropped here in silence; the digits test further down would refuse it with a warning.
    if (prefixo == QLatin1String("DT") && KeyAscii == '/')
        return 0;
    static const QStringList numericos{QStringLiteral("VL"), QStringLiteral("DT"), QStringLiteral("NO"),
                                       QStringLiteral("TX")};
    // listaLivre lifts only this test: a free list still gets upper case and the forbidden
    // characters.
    if (!listaLivre && numericos.contains(prefixo) && !numerico(KeyAscii))
        return recusar(avisoSoNumeros, QStringLiteral("Atencao"));
    const int maiuscula = QChar(KeyAscii).toUpper().unicode();
    if (maiuscula == '"' || maiuscula == '%' || maiuscula == '\'' || maiuscula == '_')
        return recusar(QStringLiteral("Caractere nao permitido"), QStringLiteral("Caractere nao permitido"));
    return maiuscula;
}

int doLogin(int KeyAscii, const QWidget* ativo, const std::function<void(bool frente)>& andar,
            const QString& avisoSoNumeros)
{
    if (KeyAscii == 0 || KeyAscii == 16 || KeyAscii == 144)
        return 0;
    if (KeyAscii == '\r' || KeyAscii == 27) {
        andar(KeyAscii == '\r');
        return 0;
    }
    if (!ativo)
        return KeyAscii;
    // Starts as the typed key, so a failure inside filtrar() leaves it unchanged.
    int tecla = KeyAscii;
    semPropagarFalha([&] {
        tecla = filtrar(KeyAscii, ativo->objectName(), qobject_cast<const ComboBox*>(ativo) != nullptr, avisoSoNumeros);
    });
    return tecla;
}

}  // namespace FiltroDeTeclas
