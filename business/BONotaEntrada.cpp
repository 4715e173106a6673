#include "BONotaEntrada.h"

#include "BOContaAPagar.h"
#include "BODescarga.h"
#include "BOEmpresaUsuaria.h"
#include "BOFornecedor.h"
#include "BOItemNotaEntrada.h"
#include "BOSistema.h"
#include "DiaFechado.h"
#include "Erro.h"
#include "Data.h"
#include "ErrosQuintor.h"
#include "FalhasDeValidacao.h"
#include "FormatoBR.h"
#include "ObjetoRelacionado.h"
#include "PontoDeParada.h"
#include "Recordset.h"
#include "Relogio.h"
#include "TransacaoAberta.h"

#include <QDateTime>
#include <cmath>

namespace {
// A connection found unusable while the supplier is read is opened again
// this many times.
constexpr int reaberturasDoFornecedor = 3;

// Money sums and differences within this are taken as equal.
const Currency tolerancia = Currency::deUnidades(200);

const QString formatoDeValor = QStringLiteral("###,###,##0.00");

Currency dinheiro(double x)
{
    return Currency::deDouble(x);
}

// Two decimals, half to even, of the single-precision value of x.
Currency duasCasas(double x)
{
    return Currency::deDouble(static_cast<double>(static_cast<float>(x)), 2);
}

Currency duasCasas(Currency x)
{
    return x.arredondado(2);
}

// Six decimals, half to even, kept in single precision.
float seisCasas(double x)
{
    return static_cast<float>(std::nearbyint(x * 1e6) / 1e6);
}

bool difere(Currency a, Currency b)
{
    const Currency d = a - b;
    return (d < Currency() ? -d : d) > tolerancia;
}

// A single-precision figure as the general number format writes it: its
// seven significant digits, no grouping, the decimal comma.
QString numeroGeral(float x)
{
    return FormatoBR::numero(QString::number(x, 'g', 7).toDouble(), QString());
}

QString valor(double x)
{
    return FormatoBR::numero(x, formatoDeValor);
}

// The key of the list's current item.
void chaveDoItem(VOItemNotaEntrada& vo, const db::Recordset& rs)
{
    vo.Cd_PessoaUsuaria = rs.valor(QStringLiteral("Cd_PessoaUsuaria")).paraLong();
    vo.No_Entrada = rs.valor(QStringLiteral("No_Entrada")).paraLong();
    vo.No_Item = rs.valor(QStringLiteral("No_Item")).paraLong();
}

float single(const db::Recordset& rs, const char* coluna)
{
    const Variant v = rs.valor(QLatin1String(coluna));
    return v.ehNull() ? 0.0f : v.paraSingle();
}

const char* const pontoDepoisDosItens = "BONotaEntrada.Excluir.depoisDosItens";
const char* const pontoDepoisDoSegundoRateio = "BONotaEntrada.Validar.depoisDoSegundoRateio";
}  // namespace

// One pass of an apportionment: the header amount spread, the item field it
// writes from the unit price's share, and the part of the amount the item
// took, subtracted from what remains.
struct BONotaEntrada::Rateio {
    Currency montante;
    std::function<void(VOItemNotaEntrada&, double parte)> escrever;
    std::function<Currency(const VOItemNotaEntrada&, double parte)> tomado;
};

BONotaEntrada::BONotaEntrada()
    : BO("BONotaEntrada"), m_fornecedor(std::make_shared<BOFornecedor>()),
      m_transportador(std::make_shared<BOFornecedor>())
{
}

BONotaEntrada::~BONotaEntrada() = default;

void BONotaEntrada::setObBOSistema(BOSistema* sistema)
{
    BO::setObBOSistema(sistema);
    if (m_fornecedor)
        m_fornecedor->setObBOSistema(sistema);
    if (m_transportador)
        m_transportador->setObBOSistema(sistema);
}

BOFornecedor& BONotaEntrada::ObBOFornecedor() const
{
    if (!m_fornecedor)
        m_fornecedor = std::make_shared<BOFornecedor>();
    const int32_t codigo = ObVO().Cd_Fornecedor();
    atualizarNaEmpresa(
        ObBOSistema(), classe(), "AtualizarFornecedor", *m_fornecedor,
        [&](const VOFornecedor& f) { return f.Cd_Fornecedor() != codigo; },
        [&](VOFornecedor& f) { f.setCd_Fornecedor(codigo); }, [](BOFornecedor& f) { f.Consultar(true); },
        reaberturasDoFornecedor, false);
    return *m_fornecedor;
}

void BONotaEntrada::setObBOFornecedor(std::shared_ptr<BOFornecedor> fornecedor)
{
    m_fornecedor = std::move(fornecedor);
}

BOFornecedor& BONotaEntrada::ObBOForFrete() const
{
    AtualizarFornecedorDoFrete();
    return *m_transportador;
}

void BONotaEntrada::setObBOForFrete(std::shared_ptr<BOFornecedor> transportador)
{
    m_transportador = std::move(transportador);
}

// Unlike the supplier's, an unusable connection reaches the caller.
void BONotaEntrada::AtualizarFornecedorDoFrete() const
{
    if (!m_transportador)
        m_transportador = std::make_shared<BOFornecedor>();
    const int32_t codigo = ObVO().Cd_ForFrete();
    atualizarNaEmpresa(
        ObBOSistema(), classe(), "AtualizarFornecedorDoFrete", *m_transportador,
        [&](const VOFornecedor& f) { return f.Cd_Fornecedor() != codigo; },
        [&](VOFornecedor& f) { f.setCd_Fornecedor(codigo); }, [](BOFornecedor& f) { f.Consultar(true); }, 0,
        false);
}

void BONotaEntrada::emUmaUnidade(const char* membro, const std::function<void()>& corpo)
{
    TransacaoAberta transacao(sistema().ObVO(), QLatin1String(classe()) + QLatin1Char('.') + QLatin1String(membro));
    corpo();
    transacao.gravar();
}

void BONotaEntrada::Incluir()
{
    emUmaUnidade("Incluir", [&] { BO::Incluir(); });
}

void BONotaEntrada::Alterar(bool Ic_Salvando)
{
    emUmaUnidade("Alterar", [&] { BO::Alterar(Ic_Salvando); });
}

void BONotaEntrada::Excluir()
{
    protegido("Excluir", [&] {
        emUmaUnidade("Excluir", [&] {
            Validar(Tp_EdicaoExclusao);
            // A paid payable is met before anything is deleted.
            percorrerContasAPagar([](BOContaAPagar&) {});
            ExcluirItens();
            PontoDeParada::aqui(pontoDepoisDosItens);
            ExcluirDescargas();
            ExcluirContasAPagar();
            dal().Excluir();
        });
        emit RegistroExcluido();
    });
}

std::unique_ptr<BOItemNotaEntrada> BONotaEntrada::itemDestaNota()
{
    auto item = std::make_unique<BOItemNotaEntrada>();
    item->setObBOSistema(ObBOSistema());
    // Not owned: the item works for this invoice while it lives.
    item->setObBONotaEntrada(std::shared_ptr<BONotaEntrada>(std::shared_ptr<BONotaEntrada>(), this));
    return item;
}

void BONotaEntrada::ExcluirItens()
{
    protegido("ExcluirItens", [&] {
        auto item = itemDestaNota();
        for (db::Recordset rs = ItensRs(); !rs.Eof(); rs.MoveNext()) {
            VOItemNotaEntrada& vo = item->ObVO();
            chaveDoItem(vo, rs);
            const Variant lancamento = rs.valor(QStringLiteral("Cd_LancamentoCardex"));
            if (!lancamento.ehNull())
                vo.Cd_LancamentoCardex = lancamento.paraLong();
            item->Consultar(false);
            item->Excluir();
        }
    });
}

void BONotaEntrada::ExcluirDescargas()
{
    protegido("ExcluirDescargas", [&] {
        BODescarga descarga;
        descarga.setObBOSistema(ObBOSistema());
        for (db::Recordset rs = DescargasRs(); !rs.Eof(); rs.MoveNext()) {
            VODescarga& vo = descarga.ObVO();
            vo.Cd_PessoaUsuaria = rs.valor(QStringLiteral("Cd_PessoaUsuaria")).paraLong();
            vo.No_Entrada = rs.valor(QStringLiteral("No_Entrada")).paraLong();
            vo.setNo_Tanque(static_cast<uint8_t>(rs.valor(QStringLiteral("No_Tanque")).paraLong()));
            descarga.Excluir();
        }
    });
}

void BONotaEntrada::ExcluirContasAPagar()
{
    percorrerContasAPagar([](BOContaAPagar& conta) { conta.Excluir(); });
}

void BONotaEntrada::percorrerContasAPagar(const std::function<void(BOContaAPagar&)>& acao)
{
    const char* membro = "ExcluirContasAPagar";
    protegido(membro, [&] {
        BOContaAPagar conta;
        conta.setObBOSistema(ObBOSistema());
        for (db::Recordset rs = ContasAPagarRs(); !rs.Eof(); rs.MoveNext()) {
            conta.ObVO().Cd_PessoaUsuaria = ObVO().Cd_PessoaUsuaria;
            conta.ObVO().No_ContasAPagar = rs.valor(QStringLiteral("No_ContasAPagar")).paraLong();
            abrirConexao(membro);
            conta.Consultar(false);
            if (conta.TotalDePagamentos() != Currency())
                lancarRecusa(ErroNumero::RegraDeNegocio, classe(), membro,
                             QStringLiteral("Existe pagamento(s) para esssa nota fiscal de entrada, verifique a(s) "
                                            "conta(s) a pagar."));
            acao(conta);
            fecharConexao(membro);
        }
    });
}

db::Recordset BONotaEntrada::ItensRs()
{
    return protegido("ItensRs", [&] { return dal().ItensRs(); });
}

db::Recordset BONotaEntrada::DescargasRs()
{
    return protegido("DescargasRs", [&] { return dal().DescargasRs(); });
}

db::Recordset BONotaEntrada::ContasAPagarRs()
{
    return protegido("ContasAPagarRs", [&] { return dal().ContasAPagarRs(); });
}

void BONotaEntrada::regras(FalhasDeValidacao& falhas, Tp_EdicaoEnum) const
{
    const VONotaEntrada& nota = ObVO();
    const bool novo = nota.No_Entrada == 0;
    falhas.se(nota.Cd_PessoaUsuaria == 0, QStringLiteral(") É obrigatório informar a empresa usuária"));
    if (novo && nota.Cd_Fornecedor() == 0)
        falhas.se(true, QStringLiteral(") É obrigatório informar o código do fornecedor"));
    else
        falhas.se(ObBOFornecedor().ObVO().Nm_Pessoa.isEmpty() && novo, QStringLiteral(") Fornecedor inválido"));
    falhas.se(novo && nota.Cd_TipoNF == 0, QStringLiteral(") É obrigatório informar modelo e série"));
    falhas.se(novo && nota.No_Nota == 0, QStringLiteral(") É obrigatório informar o número da nota"));
}

void BONotaEntrada::regrasQueGravam(FalhasDeValidacao& falhas, Tp_EdicaoEnum No_TipoEdicao)
{
    if (!ObVO().Ic_Concluido || No_TipoEdicao == Tp_EdicaoConsulta || No_TipoEdicao == Tp_EdicaoExclusao)
        return;
    DiaFechado::recusar(sistema(), classe(), ObVO().Dt_Entrega);
    ConferirLancamentoKardex();
    RateioDescontoAcrescimoGeral();
    PontoDeParada::aqui(pontoDepoisDoSegundoRateio);
    RateioFreteSeguroDespesasAcessorias();
    RateioFreteCRTC();
    ObVO().Cd_Cfop = dal().CFOPsItens();
    const uint8_t tipoDeTotal = regrasDoCabecalho(falhas);
    if (CalcularValoresNota())
        regrasDosTotais(falhas, tipoDeTotal);
    ConferirDescargaComItens();
}

namespace {

// The header's total check: the sums that may make up the total.
struct SomasDoTotal {
    Currency semDescontoEAcrescimo, comDescontoEAcrescimo, semIcmsSt;
};

SomasDoTotal somasDoTotal(const VONotaEntrada& n)
{
    const Currency despesas = n.Vl_Frete + n.Vl_Seguro + n.Vl_OutrasDespesas + n.Vl_IPI;
    const Currency liquido = n.Vl_TotProd - n.Vl_DescontoGeral + n.Vl_AcrescimoGeral;
    return {n.Vl_TotProd + n.Vl_IcmsST + despesas - n.Vl_Total, liquido + n.Vl_IcmsST + despesas - n.Vl_Total,
            liquido + despesas - n.Vl_Total};
}

QString textoDoTotal(const VONotaEntrada& n)
{
    QString texto = QStringLiteral("Os valores informados na NF estão inconsistentes, o soma de ");
    const std::pair<Currency, const char*> parcelas[] = {
        {n.Vl_TotProd, "'Total de produtos'"}, {n.Vl_IcmsST, " + 'Valor Icms ST'"},
        {n.Vl_Frete, " + 'Valor Frete'"},      {n.Vl_Seguro, " + 'Valor Seguro'"},
        {n.Vl_OutrasDespesas, " + 'Outras despesas'"}, {n.Vl_IPI, " + 'valor IPI'"}};
    Currency soma;
    for (const auto& [parcela, nome] : parcelas) {
        if (parcela > Currency())
            texto += QString::fromUtf8(nome);
        soma += parcela;
    }
    return texto + QStringLiteral(" totaliza: ") + FormatoBR::numero(soma, formatoDeValor)
           + QStringLiteral(", esse valor é diferente do valor total da nota: ")
           + FormatoBR::numero(n.Vl_Total, formatoDeValor);
}

}  // namespace

uint8_t BONotaEntrada::regrasDoCabecalho(FalhasDeValidacao& falhas) const
{
    const VONotaEntrada& n = ObVO();
    const QDateTime hoje(Relogio::atual().agora().date(), QTime(0, 0));
    const QDateTime zero = Data::zero();
    falhas.se(n.Cd_Operacao == 0, QStringLiteral(") É obrigatório informar a operação"));
    if (n.Dt_Emissao == zero)
        falhas.se(true, QStringLiteral(") É obrigatório informar a data de emissão"));
    else
        falhas.se(n.Dt_Emissao > hoje, QStringLiteral(") Não é permitido data de emissão futura"));
    const auto data = [&](const QDateTime& d, const char* falta, const char* anterior, const char* futura) {
        if (d == zero)
            falhas.se(true, QString::fromUtf8(falta));
        else if (d < n.Dt_Emissao)
            falhas.se(true, QString::fromUtf8(anterior));
        else
            falhas.se(d > hoje, QString::fromUtf8(futura));
    };
    data(n.Dt_Saida, ") É obrigatório informar a data de saída",
         ") A data de saída não pode ser anterior que a data de emissão", ") A data de saída não pode ser futura");
    data(n.Dt_Entrega, ") É obrigatório informar a data de entrega",
         ") A data de entrega não pode ser anterior que a data de emissão", ") A data de entrega não pode ser futura");
    falhas.se(n.No_TipoFrete == 0, QStringLiteral(") É obrigatório informar o tipo de frete"));
    if (n.Cd_ForFrete() == 0)
        falhas.se(true, QStringLiteral(") É obrigatório informar o código do transportador"));
    else
        falhas.se(ObBOForFrete().ObVO().Nm_Pessoa.isEmpty(), QStringLiteral(") Transportador inválido"));

    const SomasDoTotal somas = somasDoTotal(n);
    const uint8_t tipoDeTotal = !difere(duasCasas(somas.semDescontoEAcrescimo), Currency())   ? 1
                                : !difere(duasCasas(somas.comDescontoEAcrescimo), Currency()) ? 2
                                                                                              : 0;
    falhas.se(tipoDeTotal == 0 && difere(duasCasas(somas.semIcmsSt), Currency()), textoDoTotal(n).prepend(u") "));
    const Currency zeroR;
    falhas.se(n.Vl_Total == zeroR, QStringLiteral(") Não é permitido concluir a nota sem a digitação de itens"));
    falhas.se(n.Vl_OutrasDespesas < zeroR, QStringLiteral(") O valor de outras despesas deverá ser maior que zero"));
    falhas.se(n.Vl_DescontoGeral < zeroR, QStringLiteral(") O valor do desconto geral deverá ser maior que zero"));
    falhas.se(n.Vl_AcrescimoGeral < zeroR, QStringLiteral(") O valor do acrescimo geral deverá ser maior que zero"));
    falhas.se(n.Vl_BasCalIcmsST < zeroR,
              QStringLiteral(") O valor da base de calculo do ICMS deverá ser maior que zero"));
    falhas.se(n.Vl_BasCalIcmsST < n.Vl_IcmsST,
              QStringLiteral(") é impossível que a base seja menor que o imposto devido (ICMS ST)"));
    falhas.se(n.Vl_Seguro < zeroR, QStringLiteral(") O valor do seguro deverá ser maior que zero"));
    return tipoDeTotal;
}

void BONotaEntrada::regrasDosTotais(FalhasDeValidacao& falhas, uint8_t tipoDeTotal) const
{
    const VONotaEntrada& n = ObVO();
    const auto item = [&](bool falhou, const char* texto, double itens, Currency nota) {
        falhas.se(falhou, QStringLiteral(") ") + QString::fromUtf8(texto) + valor(itens)
                              + QStringLiteral(" valor informado na nota fiscal: ") + valor(nota.paraDouble()));
    };
    item(difere(dinheiro(Vl_IcmsStAnteriorItens), n.Vl_IcmsST) && difere(dinheiro(Vl_IcmsStItens), n.Vl_IcmsST),
         "Valor do ICMS substituição incorreto, o valor calculado pelos itens: ", Vl_IcmsStItens, n.Vl_IcmsST);
    item(tipoDeTotal == 1 && difere(duasCasas(Vl_TotProdItens), duasCasas(n.Vl_TotProd)),
         "Valor total do produto incorreto, o valor calculado pelos itens: ", Vl_TotProdItens, n.Vl_TotProd);
    item(difere(duasCasas(dinheiro(Vl_IpiItens) - n.Vl_IPI), Currency()),
         "Valor total do IPI incorreto, o valor calculado pelos itens: ", Vl_IpiItens, n.Vl_IPI);

    // A base that matches the items' neither without nor with the IPI is not
    // reported, and its ICMS not tested.
    const Currency e1 = dinheiro(Vl_BasCalIcmsItens) + n.Vl_OutrasDespesas + n.Vl_Frete + n.Vl_Seguro - n.Vl_BasCalIcms;
    const bool baseReduzida = n.Vl_BasCalIcms.paraDouble() < Vl_BasCalIcmsItens && Ic_TemReducaoBaseIcms;
    if (difere(e1, Currency()) && !baseReduzida)
        return;
    // The money base held exactly against the single-precision total.
    const bool mesmaBase = n.Vl_BasCalIcms.paraDouble() == static_cast<double>(Vl_BasCalIcmsItens);
    item(mesmaBase && (dinheiro(Vl_IcmsItens) - n.Vl_Icms > Currency::deInteiro(1)
                       || n.Vl_Icms - dinheiro(Vl_IcmsItens) > Currency::deInteiro(1)),
         "Valor da base do Icms incorreto, o valor calculado pelos itens: ", Vl_IcmsItens, n.Vl_Icms);
}

bool BONotaEntrada::CalcularValoresNota()
{
    const char* membro = "CalcularValoresNota";
    return protegido(membro, [&] {
        abrirConexao(membro);
        db::Recordset rs = dal().ItensRs();
        Vl_BasCalIcmsItens = Vl_IcmsItens = Vl_IcmsStItens = Vl_IcmsStAnteriorItens = Vl_TotProdItens = Vl_IpiItens = 0;
        Ic_TemReducaoBaseIcms = false;
        static const QStringList tributadas = {QStringLiteral("000"), QStringLiteral("100"), QStringLiteral("200"),
                                               QStringLiteral("010"), QStringLiteral("110"), QStringLiteral("210")};
        static const QStringList reduzidas = {QStringLiteral("020"), QStringLiteral("120"), QStringLiteral("220"),
                                              QStringLiteral("070"), QStringLiteral("170"), QStringLiteral("270")};
        for (; !rs.Eof(); rs.MoveNext()) {
            const float quantidade = single(rs, "Qt_UnidadeItem");
            const float unitario = single(rs, "Vl_UnitNota");
            if (quantidade == 0.0f)
                throw Erro::doRuntime(ErroNumero::DivisaoPorZero);
            const float d = single(rs, "Vl_DescontoItem") / quantidade;
            const float acrescimo = single(rs, "Vl_RateioAcrescimoGeral");
            const float t = static_cast<float>(static_cast<double>(unitario) * single(rs, "Tx_DescontoItem") / 100);
            const Currency v = dinheiro(
                ((static_cast<double>(unitario) - d - single(rs, "Vl_RateioDescontoGeral")) + acrescimo - t) * quantidade);
            Vl_IcmsStItens = static_cast<float>(Vl_IcmsStItens + static_cast<double>(single(rs, "Vl_IcmsStItem")));
            const Variant anterior = rs.valor(QStringLiteral("Vl_IcmsStAnterior"));
            Vl_IcmsStAnteriorItens = static_cast<float>(
                Vl_IcmsStAnteriorItens + (anterior.ehNull() ? 0.0 : anterior.paraCurrency().paraDouble()));
            Vl_TotProdItens = static_cast<float>((dinheiro(Vl_TotProdItens) + v).paraDouble());
            Vl_IpiItens = static_cast<float>(Vl_IpiItens + static_cast<double>(single(rs, "Vl_IpiItem")));
            const QString cst = rs.valor(QStringLiteral("No_SitTributaria")).ehNull()
                                    ? QString()
                                    : rs.valor(QStringLiteral("No_SitTributaria")).paraString();
            const bool reduzida = reduzidas.contains(cst);
            if (reduzida || tributadas.contains(cst)) {
                Vl_BasCalIcmsItens = static_cast<float>((dinheiro(Vl_BasCalIcmsItens) + v).paraDouble());
                Vl_IcmsItens = static_cast<float>(Vl_IcmsItens + v.paraDouble() * single(rs, "Tx_Icms") / 100);
                Ic_TemReducaoBaseIcms = Ic_TemReducaoBaseIcms || reduzida;
            }
        }
        fecharConexao(membro);
        return true;
    });
}

bool BONotaEntrada::ratear(const char* membro, std::initializer_list<Rateio> passes)
{
    return protegido(membro, [&] {
        abrirConexao(membro);
        db::Recordset rs = dal().ItensRs();
        auto item = itemDestaNota();
        VOItemNotaEntrada& vo = item->ObVO();
        const auto doComeco = [&] {
            if (rs.RecordCount() > 0)
                rs.MoveFirst();
        };
        for (const Rateio& passe : passes) {
            doComeco();
            Currency soma;
            for (; !rs.Eof(); rs.MoveNext())
                soma += dinheiro(single(rs, "Vl_TotalItem"));
            // What remains of the items' total, in single precision.
            float total = static_cast<float>(soma.paraDouble());
            Currency montante = passe.montante;
            doComeco();
            for (; !rs.Eof(); rs.MoveNext()) {
                chaveDoItem(vo, rs);
                item->Consultar(false);
                vo.No_Nota = ObVO().No_Nota;
                vo.Dt_Entrega = ObVO().Dt_Entrega;
                if (total == 0)
                    throw Erro::doRuntime(ErroNumero::DivisaoPorZero);
                const double unitario = vo.Vl_UnitNota;
                const double parte = unitario - (1 - montante.paraDouble() / total) * unitario;
                passe.escrever(vo, parte);
                total = static_cast<float>(total - dinheiro(vo.Vl_TotalItem).paraDouble());
                montante -= passe.tomado(vo, parte);
                item->Alterar(false);
            }
        }
        fecharConexao(membro);
        return true;
    });
}

bool BONotaEntrada::RateioDescontoAcrescimoGeral()
{
    return ratear("RateioDescontoAcrescimoGeral",
                  {{ObVO().Vl_DescontoGeral,
                    [](VOItemNotaEntrada& i, double parte) { i.Vl_RateioDescontoGeral = static_cast<float>(parte); },
                    [](const VOItemNotaEntrada& i, double) {
                        return dinheiro(static_cast<double>(i.Vl_RateioDescontoGeral * i.Qt_UnidadeItem));
                    }},
                   {ObVO().Vl_AcrescimoGeral,
                    [](VOItemNotaEntrada& i, double parte) { i.Vl_RateioAcrescimoGeral = seisCasas(parte); },
                    [](const VOItemNotaEntrada& i, double) {
                        return duasCasas(static_cast<double>(i.Vl_RateioAcrescimoGeral * i.Qt_UnidadeItem));
                    }}});
}

// The header's freight reaches the items here, with the item's own ICMS ST
// per unit.
bool BONotaEntrada::RateioFreteSeguroDespesasAcessorias()
{
    const VONotaEntrada& n = ObVO();
    return ratear("RateioFreteSeguroDespesasAcessorias",
                  {{n.Vl_Frete + n.Vl_Seguro + n.Vl_OutrasDespesas,
                    [](VOItemNotaEntrada& i, double parte) {
                        i.Vl_Despesas = seisCasas(parte + static_cast<double>(i.Vl_IcmsStItem) / i.Qt_UnidadeItem);
                    },
                    [](const VOItemNotaEntrada& i, double parte) {
                        return duasCasas(static_cast<double>(seisCasas(parte)) * i.Qt_UnidadeItem);
                    }}});
}

// Only the transport bill's freight: the header's own went into expenses.
bool BONotaEntrada::RateioFreteCRTC()
{
    return ratear("RateioFreteCRTC",
                  {{ObVO().Vl_FreteCTRC,
                    [](VOItemNotaEntrada& i, double parte) { i.Vl_Frete = seisCasas(parte); },
                    [](const VOItemNotaEntrada& i, double) {
                        return duasCasas(static_cast<double>(i.Vl_Frete * i.Qt_UnidadeItem));
                    }}});
}

bool BONotaEntrada::ConferirLancamentoKardex()
{
    const char* membro = "ConferirLancamentoKardex";
    return protegido(membro, [&] {
        abrirConexao(membro);
        db::Recordset rs = dal().ItensRs();
        auto item = itemDestaNota();
        for (; !rs.Eof(); rs.MoveNext()) {
            VOItemNotaEntrada& vo = item->ObVO();
            vo.Default();
            chaveDoItem(vo, rs);
            item->Consultar(false);
            item->ConferirLancamentoKardex();
        }
        fecharConexao(membro);
        return true;
    });
}

bool BONotaEntrada::ConferirDescargaComItens()
{
    const char* membro = "ConferirDescargaComItens";
    return protegido(membro, [&] {
        abrirConexao(membro);
        QString mensagem;
        const auto linha = [&](const QString& texto) {
            if (!mensagem.isEmpty())
                mensagem += QLatin1Char('\r');
            mensagem += texto;
        };
        for (db::Recordset rs = dal().ItensAgrupadoPorCombustivelRs(); !rs.Eof(); rs.MoveNext()) {
            const int32_t produto = rs.valor(QStringLiteral("Cd_ProdutoItem")).paraLong();
            const float itens = single(rs, "SomaQt_UnidadeItem");
            db::Recordset descarga = dal().SomaDescargaDeUmProdutoRs(produto);
            const float descarregado = descarga.Eof() ? 0.0f : single(descarga, "SomaDeQt_UnidadeDescarga");
            if (itens != descarregado)
                linha(QStringLiteral("Divergencia entre item e descarga do produto:") + QString::number(produto)
                      + QStringLiteral(", quantidade somada no(s) item(ns):") + numeroGeral(itens)
                      + QStringLiteral(", na(s) descarga(s):") + numeroGeral(descarregado));
        }
        float somaItens = 0;
        for (db::Recordset rs = dal().ItensAgrupadoPorCombustivelRs(); !rs.Eof(); rs.MoveNext())
            somaItens += single(rs, "SomaQt_UnidadeItem");
        float somaDescargas = 0;
        for (db::Recordset rs = dal().DescargasRs(); !rs.Eof(); rs.MoveNext())
            somaDescargas += single(rs, "Qt_UnidadeDescarga");
        if (somaItens != somaDescargas)
            linha(QStringLiteral("Divergencia entre a soma dos itens e das descargas, quantidade somada no(s) "
                                 "item(ns):")
                  + numeroGeral(somaItens) + QStringLiteral(", na(s) descarga(s):") + numeroGeral(somaDescargas));
        if (!mensagem.isEmpty())
            lancarRecusa(ErroNumero::RegraDeNegocio, classe(), membro, mensagem);
        fecharConexao(membro);
        return true;
    });
}

namespace {
const char* const guardaDoLmc = "VerificarSeENotaDeCombustivelESeFoiFeitoLmc";
}  // namespace

bool BONotaEntrada::VerificarSeENotaDeCombustivelESeFoiFeitoLmc()
{
    return protegido(guardaDoLmc, [&] {
        const bool coberta = falsoSeFaltarLinha([&] { return temItemDeBomba() && entregueAteOUltimoLmc(); });
        // A refusal met inside leaves the bracket to be closed here.
        fecharConexao(guardaDoLmc);
        return coberta;
    });
}

bool BONotaEntrada::coberturaDoLmc(BOSistema* sistema, const char* classe, int32_t Cd_PessoaUsuaria,
                                   int32_t No_Entrada)
{
    return protegerMembroBO(sistema, classe, guardaDoLmc, [&] {
        // An invoice of its own: the dependant's may be the one being edited.
        BONotaEntrada nota;
        nota.setObBOSistema(sistema);
        nota.ObVO().Default();
        nota.ObVO().Cd_PessoaUsuaria = Cd_PessoaUsuaria;
        nota.ObVO().No_Entrada = No_Entrada;
        const QString rotulo = QLatin1String(classe) + QLatin1Char('.') + QLatin1String(guardaDoLmc);
        sistema->AbrirConexao(rotulo);
        const bool coberta = falsoSeFaltarLinha([&] {
            nota.Consultar(true);
            return nota.VerificarSeENotaDeCombustivelESeFoiFeitoLmc();
        });
        sistema->FecharConexao(rotulo);
        return coberta;
    });
}

bool BONotaEntrada::temItemDeBomba()
{
    const char* membro = guardaDoLmc;
    abrirConexao(membro);
    db::Recordset itens = dal().ItensRs();
    fecharConexao(membro);
    for (; !itens.Eof(); itens.MoveNext()) {
        const Variant bomba = itens.valor(QStringLiteral("Fl_VendBomba"));
        if (!bomba.ehNull() && bomba.paraBoolean())
            return true;
    }
    return false;
}

bool BONotaEntrada::entregueAteOUltimoLmc()
{
    const char* membro = guardaDoLmc;
    abrirConexao(membro);
    BOEmpresaUsuaria& empresa = sistema().ObBOEmpresaUsuaria();
    empresa.Consultar(false);
    const QDateTime ultimoLmc = empresa.ObterDataUltimoLmc();
    fecharConexao(membro);
    return ObVO().Dt_Entrega <= ultimoLmc;
}
