#include "SimuladorCBC04.h"

#include <QRegularExpression>

namespace {

QString digitos(int64_t n, int largura)
{
    return QString::number(n).rightJustified(largura, QLatin1Char('0'));
}

QString somaEmHex(QStringView texto)
{
    unsigned soma = 0;
    for (const QChar c : texto)
        soma = (soma + c.unicode()) % 256;
    return QString::number(soma, 16).toUpper().rightJustified(2, QLatin1Char('0'));
}

}  // namespace

SimuladorCBC04::SimuladorCBC04() : m_letras(32, QLatin1Char('L'))
{
    for (const QString& endereco : Bicos)
        m_bicos.insert(endereco, Bico());
}

QString SimuladorCBC04::comCheck(const QString& inicio) const
{
    return inicio + somaEmHex(QStringView(inicio).mid(1)) + QLatin1Char(')');
}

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
        if (m_registros[m_ponteiro])
            m_ponteiro = (m_ponteiro + 1) % 1000;
        return QStringLiteral("(I)");
    case 'L':
        if (!checkConfere(quadro, 7))
            return {};
        return m_registros[dados.mid(1, 4).toInt() % 1000].value_or(QStringLiteral("(0)"));
    case 'S': return status();
    case 'V': return listaDeBloqueados();
    case 'H':
        m_relogio = dados;
        return QStringLiteral("(H0)");
    case 'T':
        if (!checkConfere(quadro, 5))
            return QStringLiteral("(T?r)");
        if (!m_bicos.contains(endereco))
            return QStringLiteral("(T?b)");
        return comCheck(QLatin1String("(T") + endereco + QLatin1Char('L') + digitos(m_bicos[endereco].encerrante, 8));
    case 'U':
        if (!checkConfere(quadro, 10))
            return {};
        m_bicos[endereco].preco = dados.mid(4, 4).toInt();
        return QStringLiteral("(U") + endereco + QLatin1Char(')');
    case 'M':
        if (!checkConfere(quadro, 5))
            return {};
        m_bloqueados.removeAll(endereco);
        if (dados.at(2) == QLatin1Char('B') || dados.at(2) == QLatin1Char('S'))
            m_bloqueados << endereco;
        return QStringLiteral("(M") + endereco + QLatin1Char(')');
    case 'P':
        if (!checkConfere(quadro, 10))
            return {};
        m_bicos[endereco].preset = dados.mid(2, 6).toInt();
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
    for (const QString& endereco : m_bloqueados)
        lista += endereco + QStringLiteral("000000");
    return lista + QLatin1Char(')');
}

int SimuladorCBC04::abastecer(const QString& endereco, int64_t centilitros, const QDateTime& termino)
{
    std::lock_guard trava(m_trava);
    Bico& bico = m_bicos[endereco];
    bico.encerrante += centilitros;
    const int64_t centavos = (centilitros * bico.preco + 500) / 1000;
    const int numero = m_proximo;
    m_registros[numero] = comCheck(QLatin1Char('(') + digitos(centavos, 6) + digitos(centilitros, 6)
                                   + digitos(bico.preco, 4) + QStringLiteral("3A")
                                   + QString::number(60, 16).toUpper().rightJustified(4, QLatin1Char('0'))
                                   + endereco + termino.toString(QStringLiteral("ddHHmm")) + QStringLiteral("00")
                                   + digitos(numero, 4) + digitos(bico.encerrante, 10) + QStringLiteral("00"));
    m_proximo = (m_proximo + 1) % 1000;
    return numero;
}

void SimuladorCBC04::setLetra(int codigoBomba, QChar letra)
{
    std::lock_guard trava(m_trava);
    m_letras[codigoBomba - 0x04] = letra;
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
