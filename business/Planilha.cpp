#include "Planilha.h"

#include "Erro.h"

#include <algorithm>

namespace {

constexpr qsizetype MaxTexto = 32767;
constexpr double MaxLargura = 255;

[[noreturn]] void argumentoInvalido(const QString& detalhe)
{
    throw Erro(ErroNumero::ArgumentoInvalido, QStringLiteral("Chamada de procedimento ou argumento inválido: ") + detalhe);
}

void exigirPosicao(int linha, int coluna)
{
    if (linha < 1 || linha > Planilha::MaxLinhas || coluna < 1 || coluna > Planilha::MaxColunas)
        argumentoInvalido(QStringLiteral("célula fora da planilha (linha %1, coluna %2)").arg(linha).arg(coluna));
}

// What a cell keeps of a value set into it: numbers become doubles, as the
// spreadsheet stores them.
Planilha::Celula celulaDe(const Variant& v)
{
    switch (v.tipo()) {
    case VarType::Byte:
    case VarType::Integer:
    case VarType::Long:
    case VarType::Single:
    case VarType::Double:
    case VarType::Currency: return {Variant(v.paraDouble()), {}};
    case VarType::Date:
    case VarType::Boolean: return {v, {}};
    case VarType::String: {
        const QString texto = v.paraString();
        if (texto.size() > MaxTexto)
            argumentoInvalido(QStringLiteral("texto de %1 caracteres numa célula").arg(texto.size()));
        if (texto.startsWith(u'='))
            return {Variant(), texto};
        return {v, {}};
    }
    default: throw Erro(ErroNumero::TipoIncompativel, QStringLiteral("Tipos incompatíveis"));
    }
}

bool ehVazio(const Variant& v)
{
    return v.ehEmpty() || v.ehNull() || (v.tipo() == VarType::String && v.paraString().isEmpty());
}

}  // namespace

Planilha::Planilha(QString nome)
    : m_nome(std::move(nome))
{
}

Variant Planilha::valor(const QString& endereco) const
{
    const Posicao p = posicaoDe(endereco);
    return valor(p.first, p.second);
}

Variant Planilha::valor(int linha, int coluna) const
{
    exigirPosicao(linha, coluna);
    const auto i = m_celulas.find({linha, coluna});
    return i == m_celulas.end() ? Variant() : i->second.valor;
}

void Planilha::definirValor(const QString& endereco, const Variant& valor)
{
    const Posicao p = posicaoDe(endereco);
    definirValor(p.first, p.second, valor);
}

void Planilha::definirValor(int linha, int coluna, const Variant& valor)
{
    exigirPosicao(linha, coluna);
    if (ehVazio(valor))
        m_celulas.erase({linha, coluna});
    else
        m_celulas[{linha, coluna}] = celulaDe(valor);
}

QString Planilha::formula(const QString& endereco) const
{
    const auto i = m_celulas.find(posicaoDe(endereco));
    return i == m_celulas.end() ? QString() : i->second.formula;
}

void Planilha::definirCelula(int linha, int coluna, Celula celula)
{
    exigirPosicao(linha, coluna);
    m_celulas[{linha, coluna}] = std::move(celula);
}

double Planilha::larguraColuna(const QString& letras) const
{
    const auto i = m_larguras.find(colunaDeLetras(letras));
    return i == m_larguras.end() ? LarguraPadrao : i->second;
}

void Planilha::definirLarguraColuna(const QString& letras, double largura)
{
    const int coluna = colunaDeLetras(letras);
    if (coluna == 0)
        argumentoInvalido(QStringLiteral("coluna \"%1\"").arg(letras));
    definirLarguraColuna(coluna, largura);
}

void Planilha::definirLarguraColuna(int coluna, double largura)
{
    exigirPosicao(1, coluna);
    if (!(largura >= 0 && largura <= MaxLargura))
        argumentoInvalido(QStringLiteral("largura de coluna %1").arg(largura));
    m_larguras[coluna] = largura;
}

void Planilha::proteger(const QString& senha)
{
    m_protegida = true;
    m_senha = senha;
}

int Planilha::colunaDeLetras(QStringView letras)
{
    if (letras.isEmpty() || letras.size() > 3)
        return 0;
    int coluna = 0;
    for (const QChar c : letras) {
        const char16_t maiuscula = c.toUpper().unicode();
        if (maiuscula < u'A' || maiuscula > u'Z')
            return 0;
        coluna = coluna * 26 + (maiuscula - u'A' + 1);
    }
    return coluna <= MaxColunas ? coluna : 0;
}

QString Planilha::enderecoDe(int linha, int coluna)
{
    exigirPosicao(linha, coluna);
    QString letras;
    for (; coluna > 0; coluna = (coluna - 1) / 26)
        letras.prepend(QChar(u'A' + (coluna - 1) % 26));
    return letras + QString::number(linha);
}

Planilha::Posicao Planilha::posicaoDe(const QString& endereco)
{
    QString a = endereco.trimmed();
    a.remove(u'$');
    qsizetype letras = 0;
    while (letras < a.size() && a.at(letras).isLetter())
        ++letras;
    const QStringView digitos = QStringView(a).mid(letras);
    const bool soDigitos = !digitos.isEmpty() && digitos.size() <= 7
        && std::all_of(digitos.begin(), digitos.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
    const int coluna = colunaDeLetras(QStringView(a).left(letras));
    const int linha = soDigitos ? digitos.toInt() : 0;
    if (coluna == 0 || linha < 1 || linha > MaxLinhas)
        argumentoInvalido(QStringLiteral("endereço de célula \"%1\"").arg(endereco));
    return {linha, coluna};
}
