/*
 * Prints an outgoing invoice on as many sheets as its products and coupons need, with field
 * positions read from the database. ImprimirNotaDestinadaCliente builds the form object, loads the
 * positions into m_posicoes and then runs Cabecalho, Itens, Cupons and Rodape for each sheet;
 * these rely on both being ready. The counters of printed items and coupons live in the main
 * method and go by reference through the sheets, so each sheet resumes where the last one stopped.
 * The line position passes from Itens to Cupons the same way. Rodape ends the job of its sheet,
 * and a failure discards the one in progress.
 */
#include "RLNotaSaida1.h"

#include "BOEmpresaUsuaria.h"
#include "BOItemNotaSaida.h"
#include "BOItensNotaSaida.h"
#include "BOLayOutNotaFiscalSaida.h"
#include "BONotaSaida.h"
#include "BOProduto.h"
#include "BOSistema.h"
#include "ConexaoAberta.h"
#include "Erro.h"
#include "Erros.h"
#include "FormatoBR.h"
#include "FormularioPreImpresso.h"
#include "NotaSaidaNoFormulario.h"
#include "Recordset.h"
#include "SuperficieDeImpressao.h"
#include "VOSistema.h"
#include "Variant.h"

#include <array>

namespace {

const char* const Classe = "RLNotaSaida1";
const char* const Membro = "ImprimirNotaDestinadaCliente";
const QString Moeda = QStringLiteral("###,###,##0.00");

using N = NotaSaidaNoFormulario;

QString data(const QDateTime& d)
{
    return FormatoBR::data(d, QStringLiteral("dd/mm/yy"));
}

const VOLayOutNotaFiscalSaida& formulario(BOSistema& sistema)
{
    return sistema.ObBOEmpresaUsuaria().ObBOLayOutNotaFiscalSaida().ObVO();
}

// Up to 6 characters right-aligned in 7; longer ones as they are.
QString quantidade(double q)
{
    const QString t = FormatoBR::numero(q, QStringLiteral("########0.0##"));
    return t.size() <= 6 ? N::aDireita(t, 7) : t;
}

}  // namespace

RLNotaSaida1::RLNotaSaida1() : RelatorioBase(QString::fromLatin1(Classe))
{
}

RLNotaSaida1::~RLNotaSaida1() = default;

bool RLNotaSaida1::ImprimirNotaDestinadaCliente(BONotaSaida& ObBONotaSaida)
{
    const VOSistema& cfg = ObBOSistema().ObVO();
    m_formulario = std::make_unique<FormularioPreImpresso>(Classe, cfg.Qt_MargemTopoNF, cfg.Qt_MargemEsquerdaNF);
    FormularioPreImpresso& f = *m_formulario;
    bool impresso = false;
    try {
        f.passo(Membro, [&] {
            N::recusarSeCancelada(ObBONotaSaida);
            if (!Validar())
                return;
            f.escolherImpressora(cfg.Nm_ImpressoraNF);
            f.definirFonte(cfg.Nm_FonteImpressoraNF, cfg.Qt_TamanhoFonteImpressoraNF);
            lerPosicoes();
            ObBONotaSaida.ConsultarItens(TodosItens);
            const long cupons = ObBONotaSaida.ConsultarCupons().RecordCount();
            int16_t folha = 0;
            int16_t itens = 0;
            int16_t cuponsImpressos = 0;
            // Asked twice per sheet: as the loop condition, and after Itens and Cupons to tell
            // Rodape whether another sheet follows. An invoice with neither products nor coupons
            // prints no sheet and still returns true.
            const auto falta = [&] {
                return itens < ObBONotaSaida.ObBOItensNotaSaidaSomenteProdutos().Count() || cuponsImpressos < cupons;
            };
            while (falta()) {
                // A refusal stops before the next sheet is begun; the earlier sheets were already
                // ended as their own jobs, and the previous printer is still restored below.
                if (cfg.Ic_SolicitarInsercaoDePapelImpressoraNF && !FormularioPreImpresso::papelPosicionado())
                    break;
                ++folha;
                Cabecalho(ObBONotaSaida);
                const auto primeira = static_cast<int16_t>(formulario(ObBOSistema()).Qt_DistanciaDoTopoPrimeiroItem);
                int16_t linha = primeira;
                // The sum taken before the sheet shows whether it advances at all: if neither
                // counter moved, falta() would stay true and the loop would repeat the same sheet.
                const int16_t antes = static_cast<int16_t>(itens + cuponsImpressos);
                Itens(ObBONotaSaida, itens, linha);
                Cupons(ObBONotaSaida, cuponsImpressos, linha);
                // An item area too small for a coupon line: the next coupon
                // alone at its first line, so the sheets end.
                if (itens + cuponsImpressos == antes) {
                    // Starting 4 above the first item line, with that line as the last one
                    // allowed, confines the call to it: with primeira 90 it gets 86 and 90.
                    linha = static_cast<int16_t>(primeira - 4);
                    f.passo("Cupons", [&] {
                        N::cuponsDaFolha(ObBONotaSaida, cuponsImpressos, linha, primeira, 0,
                                         [&](int16_t l, const QString& t) { f.ImprimirNaPosicao(0, l, Variant(t)); });
                    });
                }
                Rodape(ObBONotaSaida, folha, falta());
            }
            f.voltarParaImpressoraAnterior();
            impresso = true;
        });
    } catch (...) {
        // Nothing of the sheet a failure stopped goes out.
        FormularioPreImpresso::semValorInvalido([] { SuperficieDeImpressao::atual().KillDoc(); });
        throw;
    }
    return impresso;
}

void RLNotaSaida1::lerPosicoes()
{
    // The same object can print several invoices, so positions of an earlier read must not linger.
    // insert replaces an equal key: of two rows with the same Nm_Campo, the one read later counts.
    m_posicoes.clear();
    BOSistema& sistema = ObBOSistema();
    ConexaoAberta colchete(sistema.ObVO(), QStringLiteral("%1.%2").arg(QLatin1String(Classe), QLatin1String(Membro)));
    db::Recordset rs;
    rs.Open(QStringLiteral("SELECT Nm_Campo, Qt_DistanciaEsquerdaEmMilimetro, Qt_DistanciaTopoEmMilimetro "
                           "FROM LayOutCamposNotaFiscalSaida WHERE Cd_PessoaUsuaria = ?"),
            {Variant(sistema.ObBOEmpresaUsuaria().ObVO().Cd_PessoaUsuaria())}, &sistema.ObVO().ConnectionDb());
    for (; !rs.Eof(); rs.MoveNext())
        m_posicoes.insert(rs.valor(QStringLiteral("Nm_Campo")).paraString(),
                          {rs.valor(QStringLiteral("Qt_DistanciaEsquerdaEmMilimetro")).paraLong(),
                           rs.valor(QStringLiteral("Qt_DistanciaTopoEmMilimetro")).paraLong()});
    colchete.fechar();
}

std::pair<int32_t, int32_t> RLNotaSaida1::posicaoDoCampo(const QString& campo) const
{
    // A plain value() would answer 0, 0 for an unknown name and print the field in the corner;
    // this lookup raises instead. The error's source names
    // DALLayOutCamposNotaFiscalSaida.Consultar rather than this method, and its text names the
    // field.
    const auto it = m_posicoes.constFind(campo);
    if (it == m_posicoes.cend())
        throw Erro(ErroNumero::RegistroNaoEncontrado,
                   QStringLiteral("Não encontrado configuração para o campo: ") + campo
                       + QStringLiteral(" na tabela LayOutCamposNotaFiscalSaida")
                       + Erros::RetornaDescricaoErro(ErroNumero::RegistroNaoEncontrado)
                       + QStringLiteral("(LayOutCamposNotaFiscalSaida)"),
                   QStringLiteral("DALLayOutCamposNotaFiscalSaida.Consultar"));
    return *it;
}

// Works only after lerPosicoes has filled the map and m_formulario exists. The lookup runs inside
// relancarComFonte together with the print, so a missing row is raised through it as well.
bool RLNotaSaida1::ImprimirCampo(const QString& campo, const Variant& valor)
{
    relancarComFonte(Classe, "ImprimirCampo", [&] {
        const auto [esquerda, topo] = posicaoDoCampo(campo);
        m_formulario->ImprimirNaPosicao(esquerda, topo, valor);
    });
    return true;
}

bool RLNotaSaida1::ImprimirCampo2(const QString& campo, int32_t topo, const Variant& valor)
{
    relancarComFonte(Classe, "ImprimirCampo2", [&] {
        // Just the left distance comes from the row, as the top moves with each item line; the
        // field still needs its row, or the print is refused.
        m_formulario->ImprimirNaPosicao(posicaoDoCampo(campo).first, topo, valor);
    });
    return true;
}

// The stub's number goes with the header only when the stub is at the top.
bool RLNotaSaida1::Cabecalho(BONotaSaida& nota)
{
    m_formulario->passo("Cabecalho", [&] {
        // 1 prints the stub's number here and 2 prints it in Rodape, so any other value leaves
        // No_Nota2 off the sheet.
        const bool canhotoNoTopo = formulario(ObBOSistema()).No_LocalNFCanhoto == 1;
        for (const N::CampoDoCabecalho& c : N::cabecalho(nota))
            if (canhotoNoTopo || c.nome != QLatin1String("No_Nota2"))
                ImprimirCampo(c.nome, c.valor);
    });
    return true;
}

bool RLNotaSaida1::Itens(BONotaSaida& nota, int16_t& itensImpressos, int16_t& linha)
{
    m_formulario->passo("Itens", [&] {
        nota.ConsultarItens(TodosItens);
        const auto ultima = static_cast<int16_t>(formulario(ObBOSistema()).Qt_DistanciaDoTopoUltimoItem);
        // itensImpressos says where to resume and linha where to print. Both are references owned
        // by the main method, which hands linha on to Cupons, so Itens has to run first.
        N::itensDaFolha(nota.ObBOItensNotaSaidaSomenteProdutos(), itensImpressos, linha, ultima,
                        [&](BOItemNotaSaida& item, int16_t l) {
                            item.setObBOSistema(&ObBOSistema());
                            const VOItemNotaSaida& i = item.ObVO();
                            const VOProduto& produto = item.ObBOProduto().ObVO();
                            const auto campo = [&](const char* nome, const QString& texto) {
                                ImprimirCampo2(QLatin1String(nome), l, texto);
                            };
                            campo("Cd_Produto", FormatoBR::numero(double(i.Cd_Produto()), QStringLiteral("000000")));
                            campo("Nm_Produto", N::aEsquerda(produto.Nm_Produto, 50));
                            campo("Cd_CfopItem", N::aEsquerda(i.Cd_CfopItem, 4));
                            campo("No_SitTributaria", N::aEsquerda(i.No_SitTributaria, 3));
                            campo("Cd_Unidade", N::aEsquerda(produto.Cd_Unidade, 2));
                            campo("Qt_Unidade", quantidade(i.Qt_Unidade));
                            campo("Vl_UnitVenda",
                                  N::aDireita(FormatoBR::numero(i.Vl_UnitVenda, QStringLiteral("###,###,##0.000")), 8));
                            // Worked out from unit price and quantity in floating point and
                            // rounded only by the mask: 12.50 times 3 gives 37.50.
                            campo("Vl_TotalItem",
                                  N::aDireita(FormatoBR::numero(i.Vl_UnitVenda.paraDouble() * i.Qt_Unidade,
                                                                QStringLiteral("###,###,###.00")),
                                              12));
                            campo("Tx_Icms", N::aDireita(FormatoBR::numero(double(i.Tx_Icms), QStringLiteral("00.00")), 5));
                        });
    });
    return true;
}

bool RLNotaSaida1::Cupons(BONotaSaida& nota, int16_t& cuponsImpressos, int16_t& linha)
{
    m_formulario->passo("Cupons", [&] {
        const VOLayOutNotaFiscalSaida& lay = formulario(ObBOSistema());
        // Coupons share the item area: they go on from the linha that Itens left, with the same
        // last item line as their limit. Their texts print at left 0, not at a configured field
        // position.
        N::cuponsDaFolha(nota, cuponsImpressos, linha, static_cast<int16_t>(lay.Qt_DistanciaDoTopoUltimoItem),
                         lay.Qt_LarguraPapel,
                         [&](int16_t l, const QString& texto) { m_formulario->ImprimirNaPosicao(0, l, Variant(texto)); });
    });
    return true;
}

bool RLNotaSaida1::Rodape(BONotaSaida& nota, int16_t folha, bool continua)
{
    m_formulario->passo("Rodape", [&] {
        VONotaSaida& vo = nota.ObVO();
        const VOLayOutNotaFiscalSaida& lay = formulario(ObBOSistema());
        int32_t linha = lay.Qt_DistanciaDoTopoLinhaObservacao;
        // The first sheet gets this text only for a customer id or an observation; from the second
        // on, the sheet number is reason enough. Parts are joined without spaces: "77", "URGENTE"
        // and sheet 2 of 3 give "77.URGENTE.FOLHA 02 CONTINUA".
        if (folha > 1 || !vo.Nm_Observacao.trimmed().isEmpty() || !vo.Nm_IdCliente.trimmed().isEmpty()) {
            QString texto;
            if (!vo.Nm_IdCliente.trimmed().isEmpty())
                texto += vo.Nm_IdCliente.trimmed() + QLatin1Char('.');
            if (!vo.Nm_Observacao.trimmed().isEmpty())
                texto += vo.Nm_Observacao.trimmed() + QLatin1Char('.');
            if (folha > 1)
                texto += QStringLiteral("FOLHA %1").arg(folha, 2, 10, QLatin1Char('0')) +
                         (continua ? QStringLiteral(" CONTINUA") : QString());
            // The step comes before the print, so with the observation line at 200 this text goes
            // to 204 and the ICMS ST line to 208, or to 204 when there is no text.
            linha += 4;
            m_formulario->ImprimirNaPosicao(0, linha, Variant(texto));
        }
        if (!continua) {
            const bool destacar = N::destacarIcmsST(nota);
            if (destacar) {
                linha += 4;
                m_formulario->ImprimirNaPosicao(
                    0, linha,
                    Variant(QStringLiteral("BASE CALCULO ICMS ST=") + FormatoBR::numero(vo.Vl_BaseCalculoIcmsStAnterior, Moeda) +
                            QStringLiteral(" - VALOR ICMS ST=") + FormatoBR::numero(vo.Vl_IcmsStAnterior, Moeda) +
                            QLatin1Char('.')));
            }
            // Reached on the last sheet only, with the mark passed for both outcomes. It comes
            // before EndDoc: if it raises, the sheet's job has not been ended and the main method
            // drops it.
            N::gravarDestacado(ObBOSistema(), nota, destacar ? FoiDestacadoIcmsST : NaoFoiDestacadoIcmsST,
                               QStringLiteral("RLNotaSaida1.Rodape"));
        }
        struct Total {
            const char* campo;
            int largura;
            Currency valor;
        };
        // Each name needs its position row. Vl_Seguro is printed from a default Currency, not from
        // a field of the invoice.
        const std::array<Total, 10> totais{{{"Vl_BasCalIcms", 17, vo.Vl_BasCalIcms},
                                            {"Vl_Icms", 19, vo.Vl_Icms},
                                            {"Vl_BasCalIcmsST", 19, vo.Vl_BasCalIcmsST},
                                            {"Vl_IcmsST", 19, vo.Vl_IcmsST},
                                            {"Vl_TotProd", 30, vo.Vl_TotProd},
                                            {"Vl_Frete", 17, vo.Vl_Frete},
                                            {"Vl_Seguro", 19, Currency()},
                                            {"Vl_OutrasDespesas", 19, vo.Vl_OutrasDespesas},
                                            {"Vl_IPI", 19, vo.Vl_IPI},
                                            {"Vl_TotalLiquido", 30, vo.Vl_TotalLiquido}}};
        // A sheet with more to follow shows asterisks in each total, aligned to the same widths,
        // so that the amounts stand on the last sheet alone.
        for (const Total& t : totais)
            ImprimirCampo(QLatin1String(t.campo),
                          N::aDireita(continua ? QStringLiteral("**********") : FormatoBR::numero(t.valor, Moeda),
                                      t.largura));
        ImprimirCampo(QStringLiteral("Cd_Veiculo"), vo.Cd_Veiculo);
        ImprimirCampo(QStringLiteral("No_Km"), FormatoBR::numero(double(vo.No_Km), QStringLiteral("###,###,##0")));
        ImprimirCampo(QStringLiteral("Dt_Vencimento"), N::ajustado(data(vo.Dt_Vencimento), 10, 2));
        if (lay.No_LocalNFCanhoto == 2)
            ImprimirCampo(QStringLiteral("No_Nota2"), FormatoBR::numero(double(vo.No_Nota), QStringLiteral("000,000")));
        // One job per sheet: a failure on a later sheet can't take back the ones ended here.
        SuperficieDeImpressao::atual().EndDoc();
    });
    return true;
}
