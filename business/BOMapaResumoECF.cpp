#include "BOMapaResumoECF.h"

#include "Andamento.h"
#include "BOCupomFiscal.h"
#include "BOECF.h"
#include "BOECFRegistro60Mestre.h"
#include "BOEmpresaUsuaria.h"
#include "BOReducaoZ.h"
#include "BOSistema.h"
#include "DiaFechado.h"
#include "Erro.h"
#include "FalhasDeValidacao.h"
#include "FormatoBR.h"
#include "Recordset.h"
#include "Relogio.h"
#include "TransacaoAberta.h"

#include <functional>
#include <optional>
#include <set>
#include <vector>

namespace {

constexpr int totalizadoresDoMapa = 20;
// The slots the day's build fills; the last ones are the caller's.
constexpr int totalizadoresDoDia = 16;
constexpr int32_t correcaoCancelada = ErroNumero::hr(0x80042D72);

QString doSlot(const char* prefixo, int n)
{
    return QLatin1String(prefixo) + QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0'));
}

// One coupon of the day as the walk over the grand totals reads it.
struct CupomDoDia {
    int32_t Cd_PessoaUsuaria;
    int32_t No_Impressora;
    int32_t No_CupomFiscal;
    QDateTime Dt_Emissao;
    Currency Vl_TotalLiquido, Vl_DescontoCF, Vl_Total, Vl_DesAcr, Vl_IssRetido, Vl_GTotal, Vl_Cancelamentos;
    Variant Ic_CupomConcluido;
    bool Ic_Excluido;

    explicit CupomDoDia(const db::Recordset& rs)
        : Cd_PessoaUsuaria(rs.valor(QStringLiteral("Cd_PessoaUsuaria")).paraLong()),
          No_Impressora(rs.valor(QStringLiteral("No_Impressora")).paraLong()),
          No_CupomFiscal(rs.valor(QStringLiteral("No_CupomFiscal")).paraLong()),
          Dt_Emissao(rs.valor(QStringLiteral("Dt_Emissao")).paraData()),
          Vl_TotalLiquido(rs.valor(QStringLiteral("Vl_TotalLiquido")).paraCurrency()),
          Vl_DescontoCF(rs.valor(QStringLiteral("Vl_DescontoCF")).paraCurrency()),
          Vl_Total(rs.valor(QStringLiteral("Vl_Total")).paraCurrency()),
          Vl_DesAcr(rs.valor(QStringLiteral("Vl_DesAcr")).paraCurrency()),
          Vl_IssRetido(rs.valor(QStringLiteral("Vl_IssRetido")).paraCurrency()),
          Vl_GTotal(rs.valor(QStringLiteral("Vl_GTotal")).paraCurrency()),
          Vl_Cancelamentos(rs.valor(QStringLiteral("Vl_Cancelamentos")).paraCurrency()),
          Ic_CupomConcluido(rs.valor(QStringLiteral("Ic_CupomConcluido"))),
          Ic_Excluido(rs.valor(QStringLiteral("Ic_Excluido")).paraBoolean())
    {
    }

    // How far the coupon's grand total is from the one that follows the
    // previous coupon's; 0 when it follows.
    Currency lacuna(const Currency& gtotalAnterior, const Currency& cancelamentosAnteriores) const
    {
        return gtotalAnterior + Vl_TotalLiquido + (Vl_Cancelamentos - cancelamentosAnteriores) + Vl_IssRetido -
               Vl_GTotal + Vl_DesAcr + Vl_DescontoCF;
    }
    // A null mark is not "not concluded".
    bool naoConcluido() const { return !Ic_CupomConcluido.ehNull() && !Ic_CupomConcluido.paraBoolean(); }
};


// What breaks the day's chain of grand totals at a coupon.
enum class Achado {
    NaoSomou,              // its net total is all the gap, not concluded
    CanceladoNoFim,        // the day's last sale, cancelled after it, not concluded
    AnteriorForaDaCadeia,  // the chain closes without the coupon before it
    UltimoCancelado,       // the day's last coupon, cancelled on the printer
};

// The walk from the map's initial grand total over the day's coupons in
// number order; `achou` gets the coupon concerned, the gap of the coupon
// that broke the chain and whether that coupon was the day's first.
// A coupon already marked deleted (cancelled at the till, or by an earlier
// walk) is no link of the chain: its row keeps the grand total it stood at,
// while the printer books its cancellation on the next coupon's total.
void percorrerCadeia(db::Recordset& rs, const VOMapaResumoECF& mapa,
                     const std::function<void(Achado, const CupomDoDia&, const Currency&, bool)>& achou)
{
    Currency gtotalAnterior = mapa.Vl_GTotalInicial;
    Currency cancelamentosAnteriores;
    std::optional<CupomDoDia> penultimo, ultimo;
    const auto canceladoNoFim = [&](const CupomDoDia& c) {
        return c.Vl_GTotal == mapa.Vl_GTotalFinal && c.Vl_Total == mapa.Vl_Cancelamentos - c.Vl_Cancelamentos;
    };
    for (; !rs.Eof(); rs.MoveNext()) {
        const CupomDoDia c(rs);
        if (c.Ic_Excluido)
            continue;
        const Currency lacuna = c.lacuna(gtotalAnterior, cancelamentosAnteriores);
        if (lacuna != Currency()) {
            if (c.Vl_TotalLiquido == lacuna && c.naoConcluido())
                achou(Achado::NaoSomou, c, lacuna, !ultimo);
            else if (canceladoNoFim(c) && c.naoConcluido())
                achou(Achado::CanceladoNoFim, c, lacuna, !ultimo);
            else if (penultimo && c.lacuna(penultimo->Vl_GTotal, penultimo->Vl_Cancelamentos) == Currency())
                achou(Achado::AnteriorForaDaCadeia, *ultimo, lacuna, false);
        }
        gtotalAnterior = c.Vl_GTotal;
        cancelamentosAnteriores = c.Vl_Cancelamentos;
        penultimo = std::move(ultimo);
        ultimo = c;
    }
    if (ultimo && canceladoNoFim(*ultimo))
        achou(Achado::UltimoCancelado, *ultimo, Currency(), false);
}

QString dinheiro(const Currency& valor, const char* mascara = "###,###,##0.00")
{
    return FormatoBR::numero(valor, QLatin1String(mascara));
}

QString inteiro(int32_t valor, const char* mascara)
{
    return FormatoBR::numero(double(valor), QLatin1String(mascara));
}

// A missing row asked for leaves its step out.
void semLinha(const std::function<void()>& passo)
{
    try {
        passo();
    } catch (const Erro& e) {
        if (e.numero() != ErroNumero::RegistroNaoEncontrado)
            throw;
    }
}

// Whether a slot of the map, 1 to 16, is of that kind at that rate.
bool temSlot(const VOMapaResumoECF& m, const Variant& tipo, const Currency& aliquota)
{
    for (int n = 1; n <= totalizadoresDoDia; ++n)
        if (m.obter(doSlot("Tp_T", n)).paraLong() == tipo.paraLong() && m.obter(doSlot("Al_T", n)).paraCurrency() == aliquota)
            return true;
    return false;
}

bool semAliquota(const VOMapaResumoECF& m, int n)
{
    return m.obter(doSlot("Al_T", n)).paraCurrency() <= Currency();
}

// The printer's own slots of the day, where the map has none of theirs:
// each slot of the reduction Z of a kind and rate that no slot of the map
// carries goes into its own number when the map leaves that one without a
// rate; one that sold that day and finds its number taken goes into the
// map's first number without a rate, once the others have theirs. A first
// map, or one after maps that never held the day's kinds and rates (one
// typed with other slots in those numbers among them), would otherwise have
// no slot for the day's sales at a rate and fail its own totals.
void slotsDaReducao(VOMapaResumoECF& m, const VOReducaoZ& z)
{
    const auto colocar = [&](int noMapa, int naReducao) {
        m.definir(doSlot("Tp_T", noMapa), z.obter(doSlot("Tp_T", naReducao)));
        m.definir(doSlot("Al_T", noMapa), z.obter(doSlot("Al_T", naReducao)));
    };
    const auto faltaNoMapa = [&](int n) {
        const Currency aliquota = z.obter(doSlot("Al_T", n)).paraCurrency();
        return aliquota > Currency() && !temSlot(m, z.obter(doSlot("Tp_T", n)), aliquota);
    };
    std::vector<int> ocupados;
    for (int n = 1; n <= totalizadoresDoDia; ++n) {
        if (!faltaNoMapa(n))
            continue;
        if (semAliquota(m, n))
            colocar(n, n);
        else if (z.obter(doSlot("Vl_T", n)).paraCurrency() > Currency())
            ocupados.push_back(n);
    }
    for (const int n : ocupados) {
        int livre = 1;
        while (livre <= totalizadoresDoDia && !semAliquota(m, livre))
            ++livre;
        if (livre > totalizadoresDoDia)
            return;
        if (faltaNoMapa(n))
            colocar(livre, n);
    }
}

}  // namespace

BOMapaResumoECF::BOMapaResumoECF() : BO("BOMapaResumoECF") {}

void BOMapaResumoECF::Alterar(bool Ic_Salvando)
{
    try {
        TransacaoAberta transacao(sistema().ObVO(), QStringLiteral("BOMapaResumoECF.Alterar"));
        BOBase::Alterar(Ic_Salvando);
        transacao.gravar();
    } catch (const Erro& e) {
        if (e.numero() != ErroNumero::ViolacaoIntegridade)
            throw;
        // The source as the update failed, before the chain's own.
        const QString fonte = e.fonte().section(QStringLiteral(" -> BOMapaResumoECF.Alterar"), 0, 0);
        throw Erro(ErroNumero::RegraDeNegocio,
                   QStringLiteral("Erro de integridade referencial, provavelmente já existe mapa resumo para essa "
                                  "impressora com número de contador de reduções igual nesta mesma data."),
                   fonte + QStringLiteral(" -> BOMapaResumoECF.Alterar, "));
    }
}

void BOMapaResumoECF::Incluir()
{
    TransacaoAberta transacao(sistema().ObVO(), QStringLiteral("BOMapaResumoECF.Incluir"));
    BOBase::Incluir();
    transacao.gravar();
}

VOMapaResumoECF& BOMapaResumoECF::ConsultarUltimo(bool Ic_RestaurarDefaulSeNaoEcontrarRegistro)
{
    return protegido("ConsultarUltimo", [&]() -> VOMapaResumoECF& {
        return dal().ConsultarUltimo(Ic_RestaurarDefaulSeNaoEcontrarRegistro);
    });
}

VOMapaResumoECF& BOMapaResumoECF::ConsultarAnterior(bool Ic_RestaurarDefaulSeNaoEcontrarRegistro)
{
    return protegido("ConsultarAnterior", [&]() -> VOMapaResumoECF& {
        return dal().ConsultarAnterior(Ic_RestaurarDefaulSeNaoEcontrarRegistro);
    });
}

Currency BOMapaResumoECF::ConsultaVendaParaAliquota(const Currency& Pc_Aliquota)
{
    return protegido("ConsultaVendaParaAliquota", [&] { return dal().ConsultaVendaParaAliquota(Pc_Aliquota); });
}

void BOMapaResumoECF::guardarDiaFechado() const
{
    DiaFechado::recusar(sistema(), classe(), ObVO().Dt_Movimento);
}

BOMapaResumoECF::Totalizadores BOMapaResumoECF::somaTotalizadores() const
{
    const VOMapaResumoECF& m = ObVO();
    Totalizadores t{m.Vl_Isentas + m.Vl_NaoIncidencia + m.Vl_SubTrib, Currency()};
    for (int n = 1; n <= totalizadoresDoMapa; ++n) {
        const Currency valor = m.obter(doSlot("Vl_T", n)).paraCurrency();
        if (m.obter(doSlot("Tp_T", n)).paraLong() == No_TotalizadorECFIcms)
            t.mercadorias += valor;
        else
            t.servicos += valor;
    }
    return t;
}

void BOMapaResumoECF::regras(FalhasDeValidacao& falhas, Tp_EdicaoEnum No_TipoEdicao) const
{
    if (No_TipoEdicao == Tp_EdicaoConsulta)
        return;
    guardarDiaFechado();
    if (No_TipoEdicao == Tp_EdicaoExclusao)
        return;
    const VOMapaResumoECF& m = ObVO();
    falhas.se(m.Cd_PessoaUsuaria == 0, QStringLiteral(") É obrigatório informar a empresa usuária"));
    falhas.se(m.No_Impressora == 0, QStringLiteral(") É obrigatório informar o número do ECF"));

    const Currency liquida = m.Vl_GTotalFinal - m.Vl_GTotalInicial - m.Vl_Cancelamentos - m.Vl_Descontos;
    const Totalizadores t = somaTotalizadores();
    const Currency soma = t.mercadorias + t.servicos;
    falhas.se(liquida - m.Vl_Servicos != t.mercadorias,
              QStringLiteral(") Total da venda de produtos calculado no mapa resumo não confere com a soma dos "
                             "totalizadores"));
    falhas.se(m.Vl_Servicos != t.servicos,
              QStringLiteral(") Total de venda de serviços calculado no mapa resumo não confere com a soma dos "
                             "totalizadores"));
    falhas.se(liquida < Currency(), QStringLiteral(") O valor da venda não pode ser menor que zero"));
    falhas.se(m.Vl_GTotalInicial > m.Vl_GTotalFinal, QStringLiteral(") não é permitido GT inicial maior que GT final"));
    falhas.se(liquida != soma,
              QStringLiteral(") Venda líquida não confere com a soma dos totalizadores (Venda Líquida =%1 "
                             "Totalizadores=%2 diferença:%3)")
                  .arg(FormatoBR::numero(liquida, QStringLiteral("###,###,##0.00")),
                       FormatoBR::numero(soma, QStringLiteral("###,###,##0.00")),
                       FormatoBR::numero(liquida - soma, QStringLiteral("###,###,###,##0.00"))));

    falhas.se(m.Qt_ContReducoes == 0, QStringLiteral(") Contador de reduções não pode ser zero"));
    falhas.se(m.No_CupomFiscalInicial == 0, QStringLiteral(") Cupom fiscal inicial não pode ser zero"));
    falhas.se(m.No_CupomFiscalFinal == 0, QStringLiteral(") Cupom fiscal final não pode ser zero"));
}

void BOMapaResumoECF::antesDoVeredito(Tp_EdicaoEnum No_TipoEdicao)
{
    if (No_TipoEdicao != Tp_EdicaoInclusao && No_TipoEdicao != Tp_EdicaoAlteracao)
        return;
    ExcluirCupomNaoConcluido();
    RatearDescontoFinalCupomParaAlteracaoDigitadaDoItem();
}

void BOMapaResumoECF::ExcluirCupomNaoConcluido()
{
    protegido("ExcluirCupomNaoConcluido", [&] {
        const char* membro = "ExcluirCupomNaoConcluido";
        const VOMapaResumoECF& mapa = ObVO();
        BOCupomFiscal cupom;
        cupom.setObBOSistema(ObBOSistema());
        // The day's last coupon may be found twice; it is deleted once.
        std::set<int32_t> excluidos;
        const auto excluir = [&](const CupomDoDia& c) {
            if (!excluidos.insert(c.No_CupomFiscal).second)
                return;
            VOCupomFiscal& vo = cupom.ObVO();
            vo.Default();
            vo.Cd_PessoaUsuaria = c.Cd_PessoaUsuaria;
            vo.No_Impressora = static_cast<uint8_t>(c.No_Impressora);
            vo.No_CupomFiscal = c.No_CupomFiscal;
            vo.setDt_Emissao(c.Dt_Emissao);
            abrirConexao(membro);
            cupom.Consultar(false);
            cupom.Excluir();
            fecharConexao(membro);
        };
        abrirConexao(membro);
        db::Recordset rs = dal().rsCupomFiscais();
        fecharConexao(membro);

        percorrerCadeia(rs, mapa, [&](Achado, const CupomDoDia& c, const Currency&, bool) { excluir(c); });
    });
}

void BOMapaResumoECF::RatearDescontoFinalCupomParaAlteracaoDigitadaDoItem()
{
    const char* membro = "RatearDescontoFinalCupomParaAlteracaoDigitadaDoItem";
    protegido(membro, [&] {
        abrirConexao(membro);
        db::Recordset rs = dal().rsCupomFiscaisComDescontoFinalCupom();
        fecharConexao(membro);
        for (; !rs.Eof(); rs.MoveNext()) {
            const Currency desconto = rs.valor(QStringLiteral("Vl_DescontoCF")).paraCurrency();
            if (desconto <= Currency())
                continue;
            const Currency liquido = rs.valor(QStringLiteral("Vl_TotalLiquido")).paraCurrency();
            const double fator = desconto.paraDouble() / (liquido + desconto).paraDouble();
            abrirConexao(membro);
            dal().RatearDescontoFinalCupom(rs.valor(QStringLiteral("Cd_PessoaUsuaria")).paraLong(),
                                           rs.valor(QStringLiteral("No_Impressora")).paraLong(),
                                           rs.valor(QStringLiteral("No_CupomFiscal")).paraLong(),
                                           rs.valor(QStringLiteral("Dt_Emissao")).paraData(), fator);
            fecharConexao(membro);
        }
        abrirConexao(membro);
        dal().ZerarDescontoFinalCupomNulo(sistema().ObBOEmpresaUsuaria().ObVO().Cd_PessoaUsuaria(),
                                          ObVO().Dt_Movimento);
        fecharConexao(membro);
    });
}

QString BOMapaResumoECF::Avisos(Tp_EdicaoEnum)
{
    return protegido("Avisos", [&] {
        const char* membro = "Avisos";
        const VOMapaResumoECF& m = ObVO();
        const int32_t empresa = sistema().ObBOEmpresaUsuaria().ObVO().Cd_PessoaUsuaria();
        // A lookup that fails only leaves its checks out.
        const auto achar = [&](auto& bo, const std::function<void()>& consultar) {
            bo.setObBOSistema(ObBOSistema());
            auto& vo = bo.ObVO();
            vo.Default();
            vo.Cd_PessoaUsuaria = empresa;
            vo.No_Impressora = m.No_Impressora;
            vo.Dt_Movimento = m.Dt_Movimento;
            bool achou = true;
            abrirConexao(membro);
            try {
                consultar();
            } catch (...) {
                achou = false;
            }
            fecharConexao(membro);
            return achou;
        };
        BOMapaResumoECF anterior;
        const bool temAnterior = achar(anterior, [&] { anterior.ConsultarAnterior(false); });
        BOECFRegistro60Mestre registro60;
        const bool temRegistro60 = achar(registro60, [&] { registro60.Consultar(false); });

        FalhasDeValidacao avisos;
        if (temAnterior) {
            const VOMapaResumoECF& a = anterior.ObVO();
            const Currency diferenca = m.Vl_GTotalInicial - a.Vl_GTotalFinal;
            const Currency centavo = Currency::deTextoSql(QStringLiteral("0.01"));
            avisos.se(diferenca >= centavo || Currency() - diferenca >= centavo,
                      QStringLiteral(") Grande total inicial não confere com o valor de fechamento do dia anterior, "
                                     "valores:\r\n%1(GT Inicial) e \r\n%2(GT Final dia anterior) diferença:%3")
                          .arg(dinheiro(m.Vl_GTotalInicial), dinheiro(a.Vl_GTotalFinal), dinheiro(diferenca)));
            if (m.Qt_ContReducoes != a.Qt_ContReducoes + 1) {
                avisos.se(true, QStringLiteral(") Contador de reduções não e sequencia do dia anterior, valores:%1 e %2")
                                    .arg(inteiro(m.Qt_ContReducoes, "###,###,##0"),
                                         inteiro(a.Qt_ContReducoes, "###,###,##0")));
                avisos.se(a.Dt_Movimento.addDays(1) != m.Dt_Movimento,
                          QStringLiteral(") Data de Movimento não e sequencia do dia anterior (%1)")
                              .arg(FormatoBR::data(a.Dt_Movimento, QStringLiteral("dd/mm/yyyy"))));
            }
        }
        if (temRegistro60) {
            const VOECFRegistro60Mestre& r = registro60.ObVO();
            const QString doMestre = QStringLiteral(" não confere com o obtido pelo registro 60 Mestre do ECF, valores:");
            const auto cupons = [&](const char* campo, int32_t doMapa, int32_t doRegistro) {
                avisos.se(doMapa != doRegistro, QLatin1String(campo) + doMestre + inteiro(doMapa, "###,##0") +
                                                    QStringLiteral(" e ") + inteiro(doRegistro, "###,##0"));
            };
            const auto gtotal = [&](const char* campo, const Currency& doMapa, const Currency& doRegistro) {
                avisos.se(doMapa != doRegistro, QLatin1String(campo) + doMestre +
                                                    dinheiro(doMapa, "###,###,###,##0.00") + QStringLiteral(" e ") +
                                                    dinheiro(doRegistro, "###,###,###,##0.00"));
            };
            cupons(") Cupom fiscal inicial", m.No_CupomFiscalInicial, r.No_CupomFiscalInicial);
            cupons(") Cupom fiscal final", m.No_CupomFiscalFinal, r.No_CupomFiscalFinal);
            gtotal(") GT inicial", m.Vl_GTotalInicial, r.Vl_GTotalInicial);
            gtotal(") GT final", m.Vl_GTotalFinal, r.Vl_GTotalFinal);
            cupons(") Contador de reduções", m.Qt_ContReducoes, r.Qt_ContReducoes);
        }
        uint8_t quantidade = avisos.quantidade();
        QString texto = avisos.itens();
        if (quantidade == 0)
            corrigeDataMovimento();
        ConfereSomaDosCuponComVendaLiquida(quantidade, texto);
        return texto;
    });
}

void BOMapaResumoECF::ConfereSomaDosCuponComVendaLiquida(uint8_t& No_Avisos, QString& Ds_Avisos)
{
    const char* membro = "ConfereSomaDosCuponComVendaLiquida";
    protegido(membro, [&] {
        abrirConexao(membro);
        db::Recordset rs = dal().rsCupomFiscais();
        fecharConexao(membro);
        const QString excluira =
            QStringLiteral("Se continuar o sistema vai excluir esse cupom e os abastecimentos correspondentes ficarão "
                           "pendentes");
        const QString naoConcluido = QStringLiteral("Causa provável: O cupom não foi concluído, foi cancelado e "
                                                    "continua constando no banco de dados. ");
        percorrerCadeia(rs, ObVO(), [&](Achado achado, const CupomDoDia& c, const Currency& lacuna, bool primeiro) {
            if (No_Avisos == 255)
                throw Erro::doRuntime(ErroNumero::Overflow);
            ++No_Avisos;
            if (!Ds_Avisos.isEmpty())
                Ds_Avisos += QStringLiteral("\r\r\n");
            const bool daLacuna = achado == Achado::NaoSomou;
            QString aviso = QString::number(No_Avisos) + QStringLiteral(") Diferença de: ") +
                            dinheiro(daLacuna ? lacuna : c.Vl_Total) + QLatin1Char(' ');
            if (daLacuna && primeiro)
                aviso += QStringLiteral("no primeiro cupom do dia (%1) ").arg(c.No_CupomFiscal);
            else
                aviso += QStringLiteral("referente ao cupom fiscal: %1 ").arg(c.No_CupomFiscal);
            aviso += QStringLiteral("da impressora %1. ").arg(c.No_Impressora);
            if (daLacuna && primeiro)
                aviso += QStringLiteral("Causa provável: O cupom fiscal estava aberto e a impressora cancelou "
                                        "automaticamente. ");
            else if (achado == Achado::UltimoCancelado)
                aviso += QStringLiteral("Causa provável: O cupom não foi concluído (último cupom do dia), foi "
                                        "cancelado e continua constando no banco de dados. ");
            else
                aviso += naoConcluido;
            Ds_Avisos += aviso + excluira;
        });
    });
}

void BOMapaResumoECF::corrigeDataMovimento()
{
    const char* membro = "corrigeDataMovimento";
    protegido(membro, [&] {
        const VOMapaResumoECF& m = ObVO();
        BOCupomFiscal cupom;
        cupom.setObBOSistema(ObBOSistema());
        abrirConexao(membro);
        db::Recordset rs = dal().rsCupomFiscaisDataMovimentoEProximoDia();
        fecharConexao(membro);
        // Reads the coupon of the row, changes it and updates it under the
        // coupon's own rules.
        const auto corrigir = [&](const std::function<void(VOCupomFiscal&)>& mudar) {
            VOCupomFiscal& vo = cupom.ObVO();
            vo.Default();
            vo.Cd_PessoaUsuaria = rs.valor(QStringLiteral("Cd_PessoaUsuaria")).paraLong();
            vo.No_Impressora = static_cast<uint8_t>(rs.valor(QStringLiteral("No_Impressora")).paraLong());
            vo.No_CupomFiscal = rs.valor(QStringLiteral("No_CupomFiscal")).paraLong();
            vo.setDt_Emissao(rs.valor(QStringLiteral("Dt_Emissao")).paraData());
            abrirConexao(membro);
            cupom.Consultar(false);
            mudar(vo);
            cupom.Alterar(false, false, false, false);
            fecharConexao(membro);
        };
        const auto moverExcluido = [&] {
            abrirConexao(membro);
            dal().MoverCupomExcluidoParaODia(rs.valor(QStringLiteral("No_CupomFiscal")).paraLong(),
                                             rs.valor(QStringLiteral("Dt_Emissao")).paraData());
            fecharConexao(membro);
        };

        std::unique_ptr<Andamento> janela = Andamento::criar();
        Relogio& relogio = Relogio::atual();
        janela->setCaption(QStringLiteral("Corrigindo Cupom Fiscal"));
        janela->setProgressoMax(100);
        float passo = 1;
        janela->setProgressoValue(passo);
        relogio.cederInterface();
        janela->Refresh();
        janela->setIc_MostrarBotaoCancelamento(true);
        janela->Play();
        const QDateTime inicio = relogio.agora();

        Currency cancelamentosAnteriores;
        for (; !rs.Eof(); rs.MoveNext()) {
            if (inicio.secsTo(relogio.agora()) > 2)
                janela->Show();
            const float total = float(rs.RecordCount());
            janela->setProgressoMax(total);
            if (total > passo)
                janela->setProgressoValue(++passo);
            janela->setAcao(QStringLiteral("Corrigindo Data de Movimento e Contador de Reduções ") +
                            inteiro(rs.valor(QStringLiteral("No_CupomFiscal")).paraLong(), "000,000"));
            janela->setPercentual(FormatoBR::numero(double(passo) / double(total) * 100, QStringLiteral("###")) +
                                  QLatin1Char('%'));
            relogio.cederInterface();
            janela->Refresh();

            const Variant gtotal = rs.valor(QStringLiteral("Vl_GTotal"));
            if (!gtotal.ehNull() && gtotal.paraCurrency() > m.Vl_GTotalFinal)
                break;
            if (!gtotal.ehNull() && gtotal.paraCurrency() > m.Vl_GTotalInicial) {
                const Variant movimento = rs.valor(QStringLiteral("Dt_Movimento"));
                const Variant contador = rs.valor(QStringLiteral("Qt_ContReducoes"));
                // A coupon cancelled at the till is no longer the coupon
                // object's to read: it is only booked to the day, where the
                // printer's files list it, and its totals are left alone.
                const bool excluido = rs.valor(QStringLiteral("Ic_Excluido")).paraBoolean();
                if (movimento.ehNull() || movimento.paraData() != m.Dt_Movimento ||
                    (!contador.ehNull() && contador.paraLong() != m.Qt_ContReducoes)) {
                    if (excluido)
                        moverExcluido();
                    else
                        corrigir([&](VOCupomFiscal& vo) {
                            vo.Dt_Movimento = m.Dt_Movimento;
                            vo.Qt_ContReducoes = m.Qt_ContReducoes;
                        });
                }
                const Currency cancelamentos = rs.valor(QStringLiteral("Vl_Cancelamentos")).paraCurrency();
                if (cancelamentos < cancelamentosAnteriores && !excluido)
                    corrigir([&](VOCupomFiscal& vo) { vo.Vl_Cancelamentos = cancelamentosAnteriores; });
                cancelamentosAnteriores = cancelamentos;
            }
            if (janela->Ic_Cancelar()) {
                janela->Hide();
                throw Erro(correcaoCancelada, QStringLiteral("Correção de data de movimento cancelada pelo usuário."),
                           QStringLiteral("BOMapaResumoECF.corrigeDataMovimento"));
            }
        }
        janela->Hide();
    });
}

bool BOMapaResumoECF::ObterDadosMapaResumo()
{
    const char* membro = "ObterDadosMapaResumo";
    return protegido(membro, [&] {
        VOMapaResumoECF& m = ObVO();
        const VOEmpresaUsuaria& empresa = sistema().ObBOEmpresaUsuaria().ObVO();
        BOMapaResumoECF anterior;
        anterior.setObBOSistema(ObBOSistema());
        BOECF impressora;
        impressora.setObBOSistema(ObBOSistema());
        impressora.ObVO().Cd_PessoaUsuaria = m.Cd_PessoaUsuaria;
        impressora.ObVO().No_Impressora = m.No_Impressora;

        abrirConexao(membro);
        semLinha([&] { impressora.Consultar(false); });
        const VOECFRegistro60Mestre& r = impressora.ObBOECFRegistro60Mestre(m.Dt_Movimento).ObVO();
        db::Recordset analiticos = impressora.Rs_Registro60Analitico(m.Dt_Movimento);
        fecharConexao(membro);

        // Another object's record reset and keyed to the map's company,
        // printer and day, then looked up; a missing row leaves it so.
        const auto consultarDoDia = [&](auto& bo, const std::function<void()>& consultar) {
            auto& vo = bo.ObVO();
            vo.Default();
            vo.Cd_PessoaUsuaria = empresa.Cd_PessoaUsuaria();
            vo.No_Impressora = m.No_Impressora;
            vo.Dt_Movimento = m.Dt_Movimento;
            abrirConexao(membro);
            semLinha(consultar);
            fecharConexao(membro);
        };
        const VOMapaResumoECF& a = anterior.ObVO();
        consultarDoDia(anterior, [&] { anterior.ConsultarAnterior(false); });
        m.Qt_ContReducoes = a.Qt_ContReducoes + 1;

        abrirConexao(membro);
        RatearDescontoFinalCupomParaAlteracaoDigitadaDoItem();
        db::Recordset dia = dal().Rs_SomaVendasCFAgrupadosPorECF();
        // Each coupon's final discount comes out of the slots, the services
        // and the exempt and substitution goods of its items, their shares
        // adding up to it to the cent, as it comes out of the net sale.
        const RateioDoDescontoFinal rateio = dal().RateioDoDescontoFinalDoDia();
        fecharConexao(membro);
        // A printer without a coupon that day leaves the coupon fields as
        // they were; its amounts that may be missing count as zero.
        const bool temDia = !dia.Eof();
        const auto doDia = [&](const char* campo) { return dia.valor(QLatin1String(campo)); };
        const auto doDiaOuZero = [&](const char* campo) {
            const Variant v = temDia ? doDia(campo) : Variant();
            return v.ehNull() || v.ehEmpty() ? Currency() : v.paraCurrency();
        };

        m.Cd_PessoaUsuaria = empresa.Cd_PessoaUsuaria();
        if (r.No_CupomFiscalInicial > 0)
            m.No_CupomFiscalInicial = r.No_CupomFiscalInicial;
        else if (temDia)
            m.No_CupomFiscalInicial = doDia("MinimoDeNo_CupomFiscal").paraLong();
        if (r.No_CupomFiscalFinal > 0)
            m.No_CupomFiscalFinal = r.No_CupomFiscalFinal;
        else if (temDia)
            m.No_CupomFiscalFinal = doDia("MaximoDeNo_CupomFiscal").paraLong();

        // This model's type-60 initial total is not trusted over the
        // previous map's final one.
        const bool mp2000 = impressora.ObVO().Cd_ModeloECF == ModeloECFBematechMP2000FITH;
        if (mp2000)
            m.Vl_GTotalInicial = a.Vl_GTotalFinal == Currency() && r.Vl_GTotalInicial > Currency() ? r.Vl_GTotalInicial
                                                                                                    : a.Vl_GTotalFinal;
        else
            m.Vl_GTotalInicial = r.Vl_GTotalInicial > Currency() ? r.Vl_GTotalInicial : a.Vl_GTotalFinal;
        if (r.Vl_GTotalFinal > Currency())
            m.Vl_GTotalFinal = r.Vl_GTotalFinal;
        else if (temDia)
            m.Vl_GTotalFinal = doDia("MaximoDeVl_GTotal").paraCurrency();

        const bool temAnalitico = !analiticos.Eof();
        if (temAnalitico)
            m.Vl_Cancelamentos = analiticos.valor(QStringLiteral("Vl_Cancelamentos")).paraCurrency();
        else if (temDia)
            m.Vl_Cancelamentos = doDia("MaximoDeVl_Cancelamentos").paraCurrency();
        if (temDia)
            m.Vl_Servicos = doDia("SomaDeVl_TotSer").paraCurrency() - rateio.dosServicos();

        // The coupons' own discounts: their items' and those at payment.
        const Currency descontosDoDia = doDiaOuZero("Vl_Descontos") + doDiaOuZero("SomaDeVl_DescontoCF");
        const bool descontoDoAnalitico = temAnalitico && (!mp2000 || descontosDoDia == Currency());
        m.Vl_Descontos = descontoDoAnalitico ? analiticos.valor(QStringLiteral("Vl_Descontos")).paraCurrency()
                                             : descontosDoDia;
        m.Vl_Acrescimos = doDiaOuZero("Vl_Acrescimos");

        // Only the substitution goods' own shares: the day's discounts also
        // hold the other items' shares and the sales below the table price,
        // which the coupons' substitution totals already leave out.
        if (temDia) {
            m.Vl_SubTrib = doDia("SomaDeVl_SubTrib").paraCurrency() - rateio.daSubstituicao();
            m.Vl_Isentas = doDia("SomaDeVl_Isentas").paraCurrency() - rateio.dasIsentas();
            m.Vl_NaoIncidencia = doDia("SomaDeVl_NaoTributadoICMS").paraCurrency() - rateio.dasNaoTributadas();
        }

        for (int n = 1; n <= totalizadoresDoDia; ++n)
            m.definir(doSlot("Tp_T", n), a.obter(doSlot("Tp_T", n)));
        for (int n = 1; n <= totalizadoresDoDia; ++n)
            m.definir(doSlot("Al_T", n), a.obter(doSlot("Al_T", n)));
        BOReducaoZ reducao;
        reducao.setObBOSistema(ObBOSistema());
        consultarDoDia(reducao, [&] { reducao.Consultar(false); });
        slotsDaReducao(m, reducao.ObVO());
        for (int n = 1; n <= totalizadoresDoDia; ++n) {
            const Currency aliquota = m.obter(doSlot("Al_T", n)).paraCurrency();
            if (aliquota <= Currency())
                continue;
            abrirConexao(membro);
            m.definir(doSlot("Vl_T", n),
                      Variant(ConsultaVendaParaAliquota(aliquota) + rateio.ajusteDaAliquota(aliquota)));
            fecharConexao(membro);
        }
        for (int n = 1; n <= totalizadoresDoDia; ++n)
            if (m.obter(doSlot("Tp_T", n)).paraLong() == No_TotalizadorECFIss &&
                m.obter(doSlot("Al_T", n)).paraCurrency() == empresa.Tx_Iss)
                m.definir(doSlot("Vl_T", n), Variant(m.Vl_Servicos));
        return false;
    });
}
