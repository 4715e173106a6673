/*
 * Reads a card file byte by byte into lines and cuts each line into fixed-position fields. The
 * caller alternates fim and proximaLinha, then hands each line to campos, which keeps no state.
 * Cutting happens on bytes, before decoding, so positions hold whatever the characters are.
 */
#include "ArquivoCalu.h"

#include "Cp1252.h"
#include "Erro.h"
#include "ErrosQuintor.h"

#include <cmath>

namespace {

// 1-based byte positions; a field beyond the line is empty, one cut by its
// end keeps what is there.
QByteArray corte(const QByteArray& linha, int inicio, int tamanho)
{
    // Positions count from 1 and QByteArray from 0: position 7 with length 40 takes indexes 6 to
    // 46 exclusive.
    return linha.mid(inicio - 1, tamanho);
}

QString texto(const QByteArray& linha, int inicio, int tamanho)
{
    QString t = Cp1252::decodificar(corte(linha, inicio, tamanho));
    qsizetype a = 0;
    qsizetype b = t.size();
    while (a < b && t[a] == QLatin1Char(' '))
        ++a;
    while (b > a && t[b - 1] == QLatin1Char(' '))
        --b;
    return t.mid(a, b - a);
}

bool byteInvalido(char c)
{
    switch (static_cast<unsigned char>(c)) {
    case 0x00:
    case 0x81:
    case 0x8D:
    case 0x8F:
    case 0x90:
    case 0x9D: return true;
    default: return false;
    }
}

}  // namespace

ArquivoCalu::ArquivoCalu(const QString& caminho) : m_arquivo(caminho)
{
    if (!m_arquivo.open(QIODevice::ReadOnly))
        throw Erro(ErroNumero::AcessoAoCaminho, QStringLiteral("Erro de acesso ao caminho/arquivo"), caminho);
    m_tamanho = m_arquivo.size();
}

QByteArray ArquivoCalu::proximaLinha()
{
    QByteArray linha;
    char c = 0;
    while (m_arquivo.getChar(&c)) {
        if (c == '\r') {
            char seguinte = 0;
            // The next byte is only peeked at, because after a lone CR it already belongs to the
            // following line.
            if (m_arquivo.peek(&seguinte, 1) == 1 && seguinte == '\n')
                m_arquivo.getChar(&seguinte);
            break;
        }
        linha.append(c);
    }
    // The count also rises for an empty line, so error messages can point at the real line.
    ++m_linha;
    return linha;
}

LinhaCalu ArquivoCalu::campos(const QByteArray& linha)
{
    // The whole line is checked, including the positions no field is cut from.
    for (char c : linha) {
        if (byteInvalido(c))
            lancarRecusa(ErroNumero::RegraDeNegocio, "BOCliente", "ImportarCartoesCALU",
                         QStringLiteral("Caractere inválido no arquivo."));
    }
    LinhaCalu campos;
    campos.Cd_TipoCartao = numero(corte(linha, 1, 1));
    campos.Cd_Cartao = numero(corte(linha, 2, 5));
    campos.Nm_Pessoa = texto(linha, 7, 40);
    campos.Cd_CnpjCpf = texto(linha, 161, 18);
    campos.Cd_IEstRg = texto(linha, 179, 18);
    return campos;
}

int32_t ArquivoCalu::numero(const QByteArray& campo)
{
    QByteArray lido;
    bool ponto = false;
    for (char c : campo) {
        if (c == ' ' || c == '\t' || c == '\n')
            continue;
        const bool digito = c >= '0' && c <= '9';
        // A sign counts only before anything else was kept: "1-2" stops at the minus and gives 1,
        // while " 12 3" gives 123.
        const bool sinal = (c == '+' || c == '-') && lido.isEmpty();
        const bool primeiroPonto = c == '.' && !ponto;
        if (!digito && !sinal && !primeiroPonto)
            break;
        ponto = ponto || primeiroPonto;
        lido.append(c);
    }
    bool ok = false;
    // A field with nothing usable, such as "-" or blanks, fails the conversion and becomes 0.
    const double valor = lido.toDouble(&ok);
    // The fields are five characters at most: no overflow.
    return ok ? static_cast<int32_t>(std::nearbyint(valor)) : 0;
}
