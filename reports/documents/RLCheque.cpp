/*
 * Prints one cheque as one job on the configured cheque printer. ImprimirCheque2 reads the bank's
 * layout and the user company's city, narrows the layout to PosicoesDoCheque and hands both to
 * ImprimirCheque, which does the printing and can also be called directly. The connection opened
 * for the layout is closed before printing starts, so the positions and the city are copied out
 * first. Failures leave both methods as exceptions; when they return, they return true.
 */
#include "RLCheque.h"

#include "BOBairro.h"
#include "BOCidade.h"
#include "BOEmpresaUsuaria.h"
#include "BOLayoutCheque.h"
#include "BOModuloTexto.h"
#include "BOSistema.h"
#include "Currency.h"
#include "Erro.h"
#include "FormatoBR.h"
#include "FormularioPreImpresso.h"
#include "RLModulo.h"
#include "SuperficieDeImpressao.h"
#include "VOSistema.h"
#include "Variant.h"

#include <limits>

namespace {

constexpr int32_t SemLayoutDoBanco = ErroNumero::hr(0x80042D72);
const char* const Classe = "RLCheque";

QString preenchido(QString texto, int largura, const QString& preenchimento, int32_t alinhamento)
{
    return BOModulo::FixaTamanhoVariavel(texto, static_cast<int16_t>(largura), preenchimento, alinhamento);
}

// Refuses what 16 bits can't hold instead of letting the cast wrap it: 40000 raises Overflow,
// where the bare cast would give -25536 and a position off the form.
int16_t curto(int32_t valor)
{
    if (valor < std::numeric_limits<int16_t>::min() || valor > std::numeric_limits<int16_t>::max())
        throw Erro::doRuntime(ErroNumero::Overflow);
    return static_cast<int16_t>(valor);
}

PosicoesDoCheque posicoesDe(const VOLayoutCheque& l)
{
    // Filled by position, so the order must follow the members of PosicoesDoCheque; they are all
    // int16_t, and two swapped entries would compile and print in each other's place.
    return {curto(l.Qt_DistanciaTopoValor),        curto(l.Qt_DistanciaEsquerdaValor),
            curto(l.Qt_CaracteresValor),           curto(l.Qt_DistanciaTopoExtenso1),
            curto(l.Qt_DistanciaEsquerdaExtenso1), curto(l.Qt_CaracteresExtenso1),
            curto(l.Qt_DistanciaTopoExtenso2),     curto(l.Qt_DistanciaEsquerdaExtenso2),
            curto(l.Qt_CaracteresExtenso2),        curto(l.Qt_DistanciaTopoFavorecido),
            curto(l.Qt_DistanciaEsquerdaFavorecido), curto(l.Qt_CaracteresFavorecido),
            curto(l.Qt_DistanciaTopoData),         curto(l.Qt_DistanciaEsquerdaLocalidade),
            curto(l.Qt_DistanciaEsquerdaDiaMes),   curto(l.Qt_DistanciaEsquerdaExtensoMes),
            curto(l.Qt_DistanciaEsquerdaAno)};
}

}  // namespace

RLCheque::RLCheque() : RelatorioBase(QString::fromLatin1(Classe))
{
}

std::pair<QString, QString> RLCheque::linhasDoExtenso(const QString& extenso, int primeira, int segunda)
{
    // A text shorter than the first line ends in a full stop and is filled with X, and the second
    // line becomes all X: "CEM REAIS" has 9 characters, so with primeira 12 it fits here. An empty
    // text, as for a zero amount, still gets its full stop and filling.
    if (extenso.size() < primeira)
        return {preenchido(extenso + QLatin1Char('.'), primeira, QStringLiteral("X"), 0),
                QString(segunda, QLatin1Char('X'))};
    QString linha1;
    QString linha2;
    const auto juntar = [](QString& linha, const QString& palavra) {
        linha = (linha + QLatin1Char(' ') + palavra);
        while (linha.startsWith(QLatin1Char(' ')))
            linha.remove(0, 1);
    };
    for (const QString& palavra : extenso.split(QLatin1Char(' '))) {
        // Once a word has gone to the second line the rest must follow, or a short later word
        // would jump back and break the order. With primeira 12, "DUZENTOS E DEZ REAIS" gives
        // "DUZENTOS E", since adding DEZ would make 14 characters, and "DEZ REAIS" goes below.
        if (linha2.isEmpty() && (linha1 + QLatin1Char(' ') + palavra).size() < primeira)
            juntar(linha1, palavra);
        else
            juntar(linha2, palavra);
    }
    return {linha1, preenchido(linha2 + QLatin1Char('.'), segunda, QStringLiteral("X"), 0)};
}

bool RLCheque::ImprimirCheque(const PosicoesDoCheque& p, const Currency& Vl_Cheque, const QString& Nm_Favorecido,
                              const QString& Nm_Localidade, const QDateTime& Dt_Cheque) const
{
    const VOSistema& cfg = ObBOSistema().ObVO();
    FormularioPreImpresso f(Classe, cfg.Qt_MargemTopoCheque, cfg.Qt_MargemEsquerdaCheque);
    const char* const membro = "ImprimirCheque";
    f.passo(membro, [&] { f.escolherImpressora(cfg.Nm_ImpressoraCheque); });
    f.passo(membro, [&] { f.definirFonte(cfg.Nm_FonteImpressoraCheque, cfg.Qt_TamanhoFonteImpressoraCheque); });
    f.passo(membro, [&] {
        const QString valor = preenchido(FormatoBR::numero(Vl_Cheque, QStringLiteral("###,###,##0.00")),
                                         p.Qt_CaracteresValor, QStringLiteral(" "), 2);
        f.ImprimirNaPosicao(p.Qt_DistanciaEsquerdaValor, p.Qt_DistanciaTopoValor, Variant(valor));
        const QString extenso = RLModulo::ExtensoMoeda(Vl_Cheque, QStringLiteral("REAL"), QStringLiteral("REAIS"),
                                                       QStringLiteral("CENTAVO"), QStringLiteral("CENTAVOS"));
        const auto [linha1, linha2] = linhasDoExtenso(extenso, p.Qt_CaracteresExtenso1, p.Qt_CaracteresExtenso2);
        f.ImprimirNaPosicao(p.Qt_DistanciaEsquerdaExtenso1, p.Qt_DistanciaTopoExtenso1, Variant(linha1));
        f.ImprimirNaPosicao(p.Qt_DistanciaEsquerdaExtenso2, p.Qt_DistanciaTopoExtenso2, Variant(linha2));
        f.ImprimirNaPosicao(p.Qt_DistanciaEsquerdaFavorecido, p.Qt_DistanciaTopoFavorecido, Variant(Nm_Favorecido));
        f.ImprimirNaPosicao(p.Qt_DistanciaEsquerdaLocalidade, p.Qt_DistanciaTopoData, Variant(Nm_Localidade));
        // Day, month name and year come as one text and are split at the spaces, because each has
        // its own left distance while sharing its top with the place. value() gives an empty text
        // for a missing part.
        const QStringList data = FormatoBR::data(Dt_Cheque, QStringLiteral("dd mmmm yyyy")).split(QLatin1Char(' '));
        f.ImprimirNaPosicao(p.Qt_DistanciaEsquerdaDiaMes, p.Qt_DistanciaTopoData, Variant(data.value(0)));
        f.ImprimirNaPosicao(p.Qt_DistanciaEsquerdaExtensoMes, p.Qt_DistanciaTopoData, Variant(data.value(1).toUpper()));
        f.ImprimirNaPosicao(p.Qt_DistanciaEsquerdaAno, p.Qt_DistanciaTopoData, Variant(data.value(2)));
    });
    f.passo(membro, [] { SuperficieDeImpressao::atual().EndDoc(); });
    f.passo(membro, [&] { f.voltarParaImpressoraAnterior(); });
    return true;
}

bool RLCheque::ImprimirCheque2(int16_t Cd_Banco, const Currency& Vl_Cheque, const QString& Nm_Favorecido,
                               const QDateTime& Dt_Cheque) const
{
    const QString rotulo = QStringLiteral("RLCheque.ImprimirCheque2");
    BOSistema& sistema = ObBOSistema();
    bool aberta = false;
    // Used here just for its error steps, hence the zero margins; ImprimirCheque builds its own
    // form with the configured ones.
    const FormularioPreImpresso f(Classe, 0, 0);
    PosicoesDoCheque posicoes;
    QString localidade;
    try {
        f.passo("ImprimirCheque2", [&] {
            BOLayoutCheque layout;
            layout.setObBOSistema(&sistema);
            layout.ObVO().Cd_Banco = Cd_Banco;
            aberta = sistema.AbrirConexao(rotulo);
            if (!layout.Existe())
                throw Erro(SemLayoutDoBanco,
                           QStringLiteral("Não encontrado lay-out cadastrado para o banco:%1 solicite orientação ao "
                                          "suporte técnico.")
                               .arg(Cd_Banco),
                           rotulo);
            layout.Consultar(false);
            sistema.FecharConexao(rotulo);
            aberta = false;
            posicoes = posicoesDe(layout.ObVO());
            localidade = sistema.ObBOEmpresaUsuaria().ObBOBairro().ObBOCidade().ObVO().Nm_Cidade;
        });
    } catch (...) {
        // aberta holds from the opening to the regular close, so a missing layout gets its
        // connection closed here, while a position refused by curto, raised after that close,
        // doesn't close it twice.
        if (aberta)
            sistema.FecharConexao(rotulo);
        throw;
    }
    bool impresso = false;
    f.passo("ImprimirCheque2", [&] { impresso = ImprimirCheque(posicoes, Vl_Cheque, Nm_Favorecido, localidade, Dt_Cheque); });
    return impresso;
}
