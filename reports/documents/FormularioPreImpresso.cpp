#include "FormularioPreImpresso.h"

#include "CaixaMensagem.h"
#include "Erro.h"
#include "SuperficieDeImpressao.h"
#include "Variant.h"

#include <cmath>

namespace {

// A value passed as a number, not a text that reads as one.
bool ehNumero(const Variant& v)
{
    switch (v.tipo()) {
    case VarType::Byte:
    case VarType::Integer:
    case VarType::Long:
    case VarType::Single:
    case VarType::Double:
    case VarType::Currency: return true;
    default: return false;
    }
}

}  // namespace

FormularioPreImpresso::FormularioPreImpresso(const char* classe, int margemTopo, int margemEsquerda)
    : m_classe(classe), m_margemTopo(margemTopo), m_margemEsquerda(margemEsquerda)
{
}

SuperficieDeImpressao& FormularioPreImpresso::superficie()
{
    return SuperficieDeImpressao::atual();
}

int FormularioPreImpresso::twips(int milimetros, int margem)
{
    return static_cast<int>(std::nearbyint((milimetros + margem) * 56.7));
}

bool FormularioPreImpresso::ImprimirNaPosicao(int esquerda, int topo, const Variant& valor) const
{
    try {
        SuperficieDeImpressao& s = superficie();
        s.setCurrentY(twips(topo, m_margemTopo));
        s.setCurrentX(twips(esquerda, m_margemEsquerda));
        QString texto = valor.paraString();
        if (ehNumero(valor))
            texto = (texto.startsWith(QLatin1Char('-')) ? QString() : QStringLiteral(" ")) + texto + QLatin1Char(' ');
        s.Print(texto);
    } catch (const Erro&) {
    }
    return false;
}

void FormularioPreImpresso::escolherImpressora(const QString& nomeDaConfiguracao)
{
    SuperficieDeImpressao& s = superficie();
    m_anterior = s.impressoraAtual();
    for (const QString& nome : s.impressoras()) {
        if (nome.toUpper() == nomeDaConfiguracao.toUpper()) {
            s.tornarAtual(nome);
            return;
        }
    }
}

void FormularioPreImpresso::definirFonte(const QString& nome, int tamanho) const
{
    semValorInvalido([&] { superficie().setFontName(nome); });
    semValorInvalido([&] { superficie().setFontSize(tamanho); });
}

void FormularioPreImpresso::voltarParaImpressoraAnterior() const
{
    SuperficieDeImpressao& s = superficie();
    for (const QString& nome : s.impressoras()) {
        if (nome.compare(m_anterior, Qt::CaseInsensitive) == 0) {
            s.tornarAtual(nome);
            return;
        }
    }
}

bool FormularioPreImpresso::papelPosicionado()
{
    for (;;) {
        const RespostaMsgBox r = CaixaMensagem::atual().mostrar(
            QStringLiteral("Verifique o posicionamento do papel, deseja iniciar a impressão da nota fiscal?"),
            QStringLiteral("Posicionamento do papel"), vbYesNoCancel, vbQuestion, vbDefaultButton2);
        if (r != vbNo)
            return r == vbYes;
    }
}

void FormularioPreImpresso::semValorInvalido(const std::function<void()>& corpo)
{
    try {
        corpo();
    } catch (const Erro& e) {
        if (e.numero() != SuperficieDeImpressao::ValorDePropriedadeInvalido)
            throw;
    }
}

void FormularioPreImpresso::passo(const char* membro, const std::function<void()>& corpo) const
{
    try {
        semValorInvalido(corpo);
    } catch (...) {
        Erro e = Erro::atual();
        e.acrescentarFonte(QStringLiteral(" -> %1.%2, ").arg(QLatin1String(m_classe), QLatin1String(membro)));
        throw e;
    }
}
