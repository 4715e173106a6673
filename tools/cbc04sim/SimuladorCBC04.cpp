/*
 * Answers a pump box's frames from a state of nozzles, blocked addresses, a clock text and a ring
 * of 1000 records, saved as JSON so that a restart resumes it. abastecer writes records at
 * m_proximo, while the frame commands read at m_ponteiro and advance it separately. responder runs
 * with m_trava already held, and the public methods take that mutex themselves, so code reached
 * from responder must not call them: the mutex is not recursive.
 */
#include "SimuladorCBC04.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QSaveFile>

namespace {

// Pads but never cuts: 42 in width 6 gives "000042", while 1234567 keeps its seven digits and
// lengthens the field.
QString digitos(int64_t n, int largura)
{
    return QString::number(n).rightJustified(largura, QLatin1Char('0'));
}

// Adds the character codes modulo 256 and writes two upper-case hex digits: "T04" is 84 + 48 + 52
// = 184, so "B8".
QString somaEmHex(QStringView texto)
{
    unsigned soma = 0;
    for (const QChar c : texto)
        soma = (soma + c.unicode()) % 256;
    return QString::number(soma, 16).toUpper().rightJustified(2, QLatin1Char('0'));
}

}  // namespace

SimuladorCBC04::SimuladorCBC04(const QString& pastaDeEstado) : m_letras(32, QLatin1Char('L'))
{
    // Addresses are entered before the saved state is read, so one missing from the file still
    // exists and the T command knows it.
    for (const QString& endereco : Bicos)
        m_bicos.insert(endereco, Bico());
    // Without a folder m_arquivoDeEstado stays empty, which turns gravarEstado into a no-op.
    if (pastaDeEstado.isEmpty())
        return;
    QDir().mkpath(pastaDeEstado);
    m_arquivoDeEstado = QDir(pastaDeEstado).filePath(QStringLiteral("estado.json"));
    std::lock_guard trava(m_trava);
    lerEstado();
}

void SimuladorCBC04::lerEstado()
{
    QFile arquivo(m_arquivoDeEstado);
    if (!arquivo.open(QIODevice::ReadOnly))
        return;
    // Text that is not valid JSON gives an empty object. Both ring positions then become 0 and the
    // letters keep their initial value.
    const QJsonObject e = QJsonDocument::fromJson(arquivo.readAll()).object();
    const QJsonObject bicos = e.value(QLatin1String("bicos")).toObject();
    for (auto b = bicos.begin(); b != bicos.end(); ++b) {
        const QJsonObject v = b.value().toObject();
        // The total travels as a JSON double, exact for whole numbers up to 2^53.
        m_bicos.insert(b.key(), Bico{static_cast<int64_t>(v.value(QLatin1String("encerrante")).toDouble()),
                                     v.value(QLatin1String("preco")).toInt(), v.value(QLatin1String("preset")).toInt()});
    }
    const QJsonObject registros = e.value(QLatin1String("registros")).toObject();
    for (auto r = registros.begin(); r != registros.end(); ++r)
        m_registros[r.key().toInt() % 1000] = r.value().toString();
    m_ponteiro = e.value(QLatin1String("ponteiro")).toInt() % 1000;
    m_proximo = e.value(QLatin1String("proximo")).toInt() % 1000;
    const QString letras = e.value(QLatin1String("letras")).toString();
    // Only a string of the same length is taken, because the status frame and setLetra count on 32
    // letters.
    if (letras.size() == m_letras.size())
        m_letras = letras;
    for (const QJsonValue b : e.value(QLatin1String("bloqueados")).toArray())
        m_bloqueados << b.toString();
    m_relogio = e.value(QLatin1String("relogio")).toString();
}

// Whole or not at all: a kill during the write leaves the last state.
void SimuladorCBC04::gravarEstado() const
{
    if (m_arquivoDeEstado.isEmpty())
        return;
    QJsonObject bicos;
    for (auto b = m_bicos.begin(); b != m_bicos.end(); ++b)
        bicos.insert(b.key(), QJsonObject{{QStringLiteral("encerrante"), static_cast<double>(b->encerrante)},
                                          {QStringLiteral("preco"), b->preco},
                                          {QStringLiteral("preset"), b->preset}});
    QJsonObject registros;
    // Empty slots are left out of the file, and the slot number is the key, so lerEstado puts each
    // record back in its place.
    for (int n = 0; n < static_cast<int>(m_registros.size()); ++n)
        if (m_registros[n])
            registros.insert(QString::number(n), *m_registros[n]);
    const QJsonObject e{{QStringLiteral("bicos"), bicos},
                        {QStringLiteral("registros"), registros},
                        {QStringLiteral("ponteiro"), m_ponteiro},
                        {QStringLiteral("proximo"), m_proximo},
                        {QStringLiteral("letras"), m_letras},
                        {QStringLiteral("bloqueados"), QJsonArray::fromStringList(m_bloqueados)},
                        {QStringLiteral("relogio"), m_relogio}};
    QSaveFile arquivo(m_arquivoDeEstado);
    if (arquivo.open(QIODevice::WriteOnly)) {
        arquivo.write(QJsonDocument(e).toJson());
        arquivo.commit();
    }
}

// The sum leaves out the opening "(": "(T04" becomes "(T04B8)".
QString SimuladorCBC04::comCheck(const QString& inicio) const
{
    return inicio + somaEmHex(QStringView(inicio).mid(1)) + QLatin1Char(')');
}

// quantidade counts the characters after "(" that the check covers; the other four are "(", two
// check digits and ")". For 5, "(&T04L2A)" has the needed 9 characters, and "&T04L" sums to 298,
// which is 42 modulo 256, or "2A".
bool SimuladorCBC04::checkConfere(const QString& quadro, int quantidade) const
{
    return quadro.size() >= quantidade + 4
           && somaEmHex(QStringView(quadro).mid(1, quantidade)) == quadro.mid(quantidade + 1, 2);
}

QString SimuladorCBC04::respostaDeErro(const QString& resposta) const
{
    return resposta.startsWith(QLatin1String("(T")) ? QStringLiteral("(T?t)") : QStringLiteral("(E)");
}

QString SimuladorCBC04::responder(const QString& quadro)
{
    static const QRegularExpression forma(QStringLiteral("^\\(&([A-Z])(.*)\\)$"));
    // The match starts at the frame's first character, so stray bytes before "(" leave the frame
    // unanswered. The second group still includes the check digits.
    const auto m = forma.match(quadro);
    if (!m.hasMatch())
        return {};
    const QString dados = m.captured(2);
    const QString endereco = dados.left(2);
    switch (m.captured(1).at(0).unicode()) {
    case 'A': return m_registros[m_ponteiro].value_or(QStringLiteral("(0)"));
    case 'I':
        if (m_perderPonteiro)
            return {};
        // An empty slot stops the pointer, yet the answer is "(I)" either way. After 999 it
        // returns to 0.
        if (m_registros[m_ponteiro]) {
            m_ponteiro = (m_ponteiro + 1) % 1000;
            gravarEstado();
        }
        return QStringLiteral("(I)");
    case 'L':
        if (!checkConfere(quadro, 7))
            return {};
        // The record number is the four digits after the first data character, and reading by
        // number leaves m_ponteiro alone.
        return m_registros[dados.mid(1, 4).toInt() % 1000].value_or(QStringLiteral("(0)"));
    case 'S': return status();
    case 'V': return listaDeBloqueados();
    case 'H':
        m_relogio = dados;
        gravarEstado();
        return QStringLiteral("(H0)");
    case 'T':
        if (!checkConfere(quadro, 5))
            return QStringLiteral("(T?r)");
        // Tested before indexing, which would add an entry for an unknown address.
        if (!m_bicos.contains(endereco))
            return QStringLiteral("(T?b)");
        return comCheck(QLatin1String("(T") + endereco + QLatin1Char('L') + digitos(m_bicos[endereco].encerrante, 8));
    case 'U':
        if (!checkConfere(quadro, 10))
            return {};
        // The price is the four digits after the address and two more characters: 2 + 2 + 4, plus
        // "&U", make the 10 checked above.
        m_bicos[endereco].preco = dados.mid(4, 4).toInt();
        gravarEstado();
        return QStringLiteral("(U") + endereco + QLatin1Char(')');
    case 'M':
        if (!checkConfere(quadro, 5))
            return {};
        // Removing first keeps an address from being listed twice. B or S puts it back at the end,
        // and any other letter leaves it unblocked.
        m_bloqueados.removeAll(endereco);
        if (dados.at(2) == QLatin1Char('B') || dados.at(2) == QLatin1Char('S'))
            m_bloqueados << endereco;
        gravarEstado();
        return QStringLiteral("(M") + endereco + QLatin1Char(')');
    case 'P':
        if (!checkConfere(quadro, 10))
            return {};
        m_bicos[endereco].preset = dados.mid(2, 6).toInt();
        gravarEstado();
        return QStringLiteral("(P") + endereco + QLatin1Char(')');
    default: return {};
    }
}

QString SimuladorCBC04::status() const
{
    return QStringLiteral("(0") + m_letras + QString(16, QLatin1Char('0')) + QLatin1Char(')');
}

QString SimuladorCBC04::listaDeBloqueados() const
{
    if (m_bloqueados.isEmpty())
        return QStringLiteral("(0)");
    QString lista = QStringLiteral("(");
    // Each address is followed by six zeros: "04" and "08" give "(0400000008000000)".
    for (const QString& endereco : m_bloqueados)
        lista += endereco + QStringLiteral("000000");
    return lista + QLatin1Char(')');
}

int SimuladorCBC04::abastecer(const QString& endereco, int64_t centilitros, const QDateTime& termino)
{
    std::lock_guard trava(m_trava);
    Bico& bico = m_bicos[endereco];
    // Raised before the record is built, so the record carries the total after this sale.
    bico.encerrante += centilitros;
    // Hundredths of a litre times thousandths of the currency unit, over 1000, gives cents, and
    // the 500 rounds halves up: 1001 at 5890 is 5895890, which becomes 5896.
    const int64_t centavos = (centilitros * bico.preco + 500) / 1000;
    const int numero = m_proximo;
    // The number stored in the record is its slot in the ring, and a slot used before is
    // overwritten.
    m_registros[numero] = comCheck(QLatin1Char('(') + digitos(centavos, 6) + digitos(centilitros, 6)
                                   + digitos(bico.preco, 4) + QStringLiteral("3A")
                                   + QString::number(60, 16).toUpper().rightJustified(4, QLatin1Char('0'))
                                   + endereco + termino.toString(QStringLiteral("ddHHmm")) + QStringLiteral("00")
                                   + digitos(numero, 4) + digitos(bico.encerrante, 10) + QStringLiteral("00"));
    // The digit changes after the check was computed, so the two disagree. The spoiled text is
    // what the ring keeps, and every later reading returns it.
    if (m_estragarProximo)
        m_registros[numero] = QString::fromLatin1(comDigitoErrado(m_registros[numero]->toLatin1()));
    m_estragarProximo = false;
    m_proximo = (m_proximo + 1) % 1000;
    gravarEstado();
    return numero;
}

void SimuladorCBC04::setLetra(int codigoBomba, QChar letra)
{
    std::lock_guard trava(m_trava);
    // Codes 0x04 to 0x23 map to letters 0 to 31, and codibgoBomba must lie in that range.
    m_letras[codigoBomba - 0x04] = letra;
    gravarEstado();
}

void SimuladorCBC04::estragarProximo()
{
    std::lock_guard trava(m_trava);
    // This flag and m_perderPonteiro are not part of the saved state, so neither survives a
    // restart.
    m_estragarProximo = true;
}

void SimuladorCBC04::setPerderPedidosDePonteiro(bool perder)
{
    std::lock_guard trava(m_trava);
    m_perderPonteiro = perder;
}

int SimuladorCBC04::ponteiro() const
{
    std::lock_guard trava(m_trava);
    return m_ponteiro;
}

int64_t SimuladorCBC04::encerrante(const QString& endereco) const
{
    std::lock_guard trava(m_trava);
    // value() gives a default nozzle for an unknown address and, unlike indexing, adds no entry.
    return m_bicos.value(endereco).encerrante;
}

int SimuladorCBC04::precoEmMilesimos(const QString& endereco) const
{
    std::lock_guard trava(m_trava);
    return m_bicos.value(endereco).preco;
}

int SimuladorCBC04::presetEmCentavos(const QString& endereco) const
{
    std::lock_guard trava(m_trava);
    return m_bicos.value(endereco).preset;
}

QStringList SimuladorCBC04::bloqueados() const
{
    std::lock_guard trava(m_trava);
    return m_bloqueados;
}

QString SimuladorCBC04::relogio() const
{
    std::lock_guard trava(m_trava);
    return m_relogio;
}
