/*
 * Validates, totals and stores a cashier's shift and keeps the cash book in step with it. An
 * update reads the stored situation, validates, writes, and then lets reagirASituacao compare the
 * old and new situations to post, correct or remove the cash book entry. Validation is not a pure
 * check: for a shift with a code it recomputes the totals before the movement rules read them. The
 * caller's choice on pending fuellings travels in m_ignorarPendentes through base class calls that
 * have no parameter for it.
 */
#include "BOCaixa.h"

#include "BOEmpresaUsuaria.h"
#include "BOFuncionario.h"
#include "BOLanCaixaGeral.h"
#include "BORecebimento.h"
#include "BORecebimentoCupom.h"
#include "BOSistema.h"
#include "Data.h"
#include "DiaFechado.h"
#include "Erro.h"
#include "FalhasDeValidacao.h"
#include "FormatoBR.h"
#include "ObjetoRelacionado.h"
#include "PontoDeParada.h"
#include "Recordset.h"
#include "Relogio.h"
#include "TransacaoAberta.h"
#include "VOSistema.h"

#include <QScopedValueRollback>

namespace {

const Currency toleranciaDePendentes = Currency::deUnidades(1000);  // 0.10

QString moeda(const Currency& valor)
{
    return FormatoBR::numero(valor, QStringLiteral("###,###,##0.00"));
}

// One uncovered coupon as the cashier reads it, ending with a carriage return.
QString achadoDoCupom(const db::Recordset& rs)
{
    const Variant soma = rs.valor(QStringLiteral("SomaVl_Recebimento"));
    QString texto =
        QStringLiteral("Encontrado divergência nos recebimentos do cupom:%1 emitido em:%2 no ECF:%3. Valor total do cupom:%4")
            .arg(FormatoBR::numero(rs.valor(QStringLiteral("No_CupomFiscal")).paraDouble(), QStringLiteral("000,000")),
                 FormatoBR::data(rs.valor(QStringLiteral("Dt_Emissao")).paraData(), QStringLiteral("dd/mm/yyyy")),
                 FormatoBR::numero(rs.valor(QStringLiteral("No_Impressora")).paraDouble(), QStringLiteral("###,###")),
                 moeda(rs.valor(QStringLiteral("Vl_TotalLiquido")).paraCurrency()));
    // A Null sum means the coupon has no receipt at all and gets its own wording; any other sum,
    // zero included, is printed as an amount.
    if (soma.ehNull())
        return texto + QStringLiteral(" não foi lançado nenhum recebimento.\r");
    return texto + QStringLiteral(" valor encontrado através da soma dos recebimentos:%1.\r").arg(moeda(soma.paraCurrency()));
}

}  // namespace

// Failures are added in this order. The entries point to non-const methods, which is why regras
// calls them through a non-const pointer.
const BOCaixa::RegraDoMovimento BOCaixa::regrasDoMovimento[] = {&BOCaixa::regraDosRecebimentos,
                                                                &BOCaixa::regraDosAbastecimentosPendentes,
                                                                &BOCaixa::regraDosCuponsEmAberto};

// An empty cashier exists from the start, so the refresh has an object to compare and fill before
// any cashier was read.
BOCaixa::BOCaixa() : BO("BOCaixa"), m_funcionario(std::make_shared<BOFuncionario>()) {}

BOCaixa::~BOCaixa() = default;

void BOCaixa::setObBOSistema(BOSistema* sistema)
{
    BO::setObBOSistema(sistema);
    // The held cashier reads through its own link to the system, so the link is passed on here. A
    // cashier handed in later by setObBOFuncionario keeps the one it came with.
    m_funcionario->setObBOSistema(sistema);
}

BOFuncionario& BOCaixa::ObBOFuncionario() const
{
    AtualizarFuncionario();
    return *m_funcionario;
}

void BOCaixa::setObBOFuncionario(std::shared_ptr<BOFuncionario> funcionario)
{
    // The pointer must not be null: the refresh, ObBOFuncionario and setObBOSistema dereference it
    // without a check.
    m_funcionario = std::move(funcionario);
}

void BOCaixa::AtualizarFuncionario() const
{
    const int32_t codigo = ObVO().Cd_Funcionario();
    // The first function tells whether the held cashier is stale, the second sets the wanted code
    // and the third reads the record. With cashier 12 held and the shift on 15, the next access
    // sets 15 and reads; with 15 already held nothing is read.
    atualizarNaEmpresa(
        ObBOSistema(), classe(), "AtualizarFuncionario", *m_funcionario,
        [&](const VOFuncionario& f) { return f.Cd_Funcionario() != codigo; },
        [&](VOFuncionario& f) { f.setCd_Funcionario(codigo); }, [](BOFuncionario& f) { f.Consultar(true); },
        reaberturasDaAtualizacao);
}

bool BOCaixa::Validar(Tp_EdicaoEnum No_TipoEdicao, bool Ic_IgnorarAbastecimentosPendentes)
{
    // The previous choice comes back on return and also when a rule raises, so one lenient
    // validation does not loosen the next one.
    const QScopedValueRollback ignorar(m_ignorarPendentes, Ic_IgnorarAbastecimentosPendentes);
    return BO::Validar(No_TipoEdicao);
}

VOCaixa& BOCaixa::ConsultarUltimoCaixa()
{
    return protegido("ConsultarUltimoCaixa", [&]() -> VOCaixa& { return dal().ConsultarUltimoCaixa(); });
}

int32_t BOCaixa::ConsultarUltimoSequencial(int32_t Cd_PessoaUsuaria, int32_t Cd_Funcionario)
{
    return protegido("ConsultarUltimoSequencial",
                     [&] { return dal().ConsultarUltimoSequencial(Cd_PessoaUsuaria, Cd_Funcionario); });
}

bool BOCaixa::ExisteRespBomba()
{
    return protegido("ExisteRespBomba", [&] { return dal().ExisteRespBomba(); });
}

void BOCaixa::CalcularCaixa()
{
    protegido("CalcularCaixa", [&] { dal().CalcularCaixa(); });
}

// The refusal comes alone, before the other rules.
void BOCaixa::recusarDiaFechado() const
{
    // The day that counts is the one the shift was opened on. A shift opened on the 3rd at 22:00
    // and closed after midnight is checked against the 3rd.
    DiaFechado::recusar(sistema(), classe(), Data::semHora(ObVO().Dt_Abertura));
}

// A query checks the key data, a delete the closed day too, an insert or an
// update everything. A shift not yet stored (no code) has no movement to
// recompute or check: code 0 would gather rows that belong to no shift.
void BOCaixa::regras(FalhasDeValidacao& falhas, Tp_EdicaoEnum No_TipoEdicao) const
{
    if (No_TipoEdicao != Tp_EdicaoConsulta)
        recusarDiaFechado();
    const VOCaixa& vo = ObVO();
    const bool semCodigo = vo.Cd_Caixa == 0;
    falhas.se(No_TipoEdicao != Tp_EdicaoInclusao && vo.Cd_PessoaUsuaria == 0,
              QStringLiteral(") É obrigatório informar o código da pessoa usuária"));
    // Without a shift code, cashier and sequential identify the shift. A missing cashier is
    // reported here without a lookup; in the other branch the cashier is read only when the shift
    // code is 0, because the && stops first otherwise.
    if (semCodigo && vo.Cd_Funcionario() == 0)
        falhas.se(true, QStringLiteral(") É obrigatório informar o código do funcionário"));
    else
        falhas.se(semCodigo && ObBOFuncionario().ObVO().Nm_Pessoa.isEmpty(), QStringLiteral(") Funcionário inválido"));
    falhas.se(semCodigo && vo.No_Sequencial == 0, QStringLiteral(") É obrigatório informar o sequêncial do caixa"));
    // This adds to the earlier messages rather than replacing them: with shift code, cashier and
    // sequential all 0, three failures are recorded.
    falhas.se(semCodigo && vo.No_Sequencial == 0 && vo.Cd_Funcionario() == 0,
              QStringLiteral(") É obrigatório informar codigo do caixa quando as opções funcionário e sequencial são "
                             "omitidas"));
    if (No_TipoEdicao == Tp_EdicaoConsulta || No_TipoEdicao == Tp_EdicaoExclusao)
        return;
    if (!semCodigo) {
        // The base declares regras const, but recomputing changes the record, hence the cast. It
        // is valid only as long as the BOCaixa object itself was not created const.
        auto* eu = const_cast<BOCaixa*>(this);
        // The totals must be fresh before the loop: the pending-fuellings rule reads its amount
        // from the record, not from the database.
        eu->CalcularCaixa();
        for (const RegraDoMovimento regra : regrasDoMovimento)
            (eu->*regra)(falhas);
    }
    // An open shift may still lack its group; every other situation needs it. Queries and deletes
    // have already returned above.
    falhas.se(vo.Cd_TipoCaixa == 0 && vo.Cd_Situacao != Cd_SituacaoAberto,
              QStringLiteral(") É obrigatório informar o grupo do caixa"));
}

void BOCaixa::regraDosRecebimentos(FalhasDeValidacao& falhas)
{
    QString achados;
    // All uncovered coupons end up in one failure, since the findings are gathered into a single
    // text.
    const bool cobertos = VerificarRecebimentosETroco(achados);
    falhas.se(!cobertos, QStringLiteral(") ") + achados);
}

void BOCaixa::regraDosAbastecimentosPendentes(FalhasDeValidacao& falhas)
{
    const Currency pendente = ObVO().Vl_AbastecimentosPendentes;
    falhas.se(!m_ignorarPendentes && toleranciaDePendentes < pendente,
              QStringLiteral(") Não é permitido fechar um caixa que tenha abastecimentos pendentes, valor pendente: ")
                  + moeda(pendente));
}

// A coupon still open at the till would take items and receipts after the
// shift's totals were stored. A coupon stored before the conclusion flag
// existed (Null) counts as concluded.
void BOCaixa::regraDosCuponsEmAberto(FalhasDeValidacao& falhas)
{
    // Only an open shift may hold open coupons, so the coupons are not even read for it.
    if (ObVO().Cd_Situacao == Cd_SituacaoAberto)
        return;
    db::Recordset rs = Rs_CuponsFiscais();
    for (; !rs.Eof(); rs.MoveNext()) {
        const Variant concluido = rs.valor(QStringLiteral("Ic_CupomConcluido"));
        if (concluido.ehNull() || concluido.paraBoolean())
            continue;
        const QString cupom =
            FormatoBR::numero(rs.valor(QStringLiteral("No_CupomFiscal")).paraDouble(), QStringLiteral("000,000"));
        // Each open coupon becomes a failure of its own, so the cashier sees the whole list at
        // once.
        falhas.se(true,
                  QStringLiteral(") Não é permitido fechar um caixa que tenha cupom fiscal em aberto, cupom: %1, ECF: %2")
                      .arg(cupom)
                      .arg(rs.valor(QStringLiteral("No_Impressora")).paraLong()));
    }
}

void BOCaixa::Salvar(bool Ic_IgnorarAbastecimentosPendentes)
{
    // BO::Salvar takes no argument, so the choice waits in the member until the overridden Alterar
    // passes it on to the validation.
    const QScopedValueRollback ignorar(m_ignorarPendentes, Ic_IgnorarAbastecimentosPendentes);
    BO::Salvar();
}

// Salvar's update keeps the caller's choice on pending fuellings.
void BOCaixa::Alterar(bool Ic_Salvando)
{
    Alterar(Ic_Salvando, m_ignorarPendentes);
}

// An insert always validates with the pending-fuellings rule on, also when
// Salvar falls back to it with the caller's choice still held.
void BOCaixa::Incluir()
{
    const QScopedValueRollback comARegra(m_ignorarPendentes, false);
    BO::Incluir();
}

void BOCaixa::Alterar(bool Ic_Salvando, bool Ic_IgnorarAbastecimentosPendentes)
{
    protegido("Alterar", [&] {
        TransacaoAberta transacao(sistema().ObVO(), QStringLiteral("BOCaixa.Alterar"));
        // This has to come before the write, which replaces the stored situation; afterwards a
        // change of situation could no longer be told from a shift that stayed as it was.
        const std::optional<Cd_SituacaoEnum> anterior = dal().SituacaoGuardada();
        Validar(Tp_EdicaoAlteracao, Ic_IgnorarAbastecimentosPendentes);
        dal().Alterar(Ic_Salvando);
        // The cash book is adjusted after the shift is written but before gravar, so both changes
        // belong to the same transaction.
        reagirASituacao(anterior);
        transacao.gravar();
        // Listeners are told last: if the validation, the write or the cash book step raises, no
        // signal goes out.
        emit RegistroAlterado();
    });
}

// Read again from the company's row: another station may have changed it.
bool BOCaixa::lancaNoCaixaGeral() const
{
    BOEmpresaUsuaria& empresa = sistema().ObBOEmpresaUsuaria();
    empresa.Consultar(false);
    return empresa.ObVO().Ic_LancarRecebimentosCaixaDeVendasNoCaixaGeral;
}

// Entering the conferred situation posts the shift's cash, leaving it
// removes the entry, staying in it brings the entry's value up to date.
void BOCaixa::reagirASituacao(std::optional<Cd_SituacaoEnum> anterior)
{
    const bool conferido = ObVO().Cd_Situacao == Cd_SituacaoConferido;
    // An empty optional never equals a value, so a shift without a stored situation counts as not
    // conferred before.
    const bool eraConferido = anterior == Cd_SituacaoConferido;
    // Removal does not ask for the company's setting: an entry posted while the setting was on
    // must still go after it was switched off.
    if (anterior && !conferido && eraConferido) {
        ExcluirDinheiroCaixaGeral();
        return;
    }
    // The company's row is read only for a conferred shift, as the || stops at the first condition
    // otherwise.
    if (!conferido || !lancaNoCaixaGeral())
        return;
    // Going from open to conferred posts a new entry, conferred to conferred corrects it. With no
    // stored situation the code also takes the correcting path, which posts nothing new.
    if (anterior && !eraConferido)
        LancarDinheiroCaixaGeral();
    else
        AtualizarValorDoDinheiroCaixaGeral();
}

void BOCaixa::LancarDinheiroCaixaGeral()
{
    protegido("LancarDinheiroCaixaGeral", [&] {
        const VOCaixa& caixa = ObVO();
        // Surplus adds to the cash and shortage takes from it: 500.00 received, 10.00 over and
        // 25.00 short give 485.00. A result of zero or less posts no entry.
        const Currency valor = dal().ValorRecebimentosEmDinheiro() + caixa.Vl_SobraSangria - caixa.Vl_FaltaSangria;
        if (!(Currency() < valor))
            return;
        BOLanCaixaGeral lancamento;
        lancamento.setObBOSistema(ObBOSistema());
        VOLanCaixaGeral& vo = lancamento.ObVO();
        vo.Cd_PessoaUsuaria = caixa.Cd_PessoaUsuaria;
        // The entry carries the day it is posted; the shift's opening date appears only in the
        // description below.
        vo.Dt_Lancamento = Data::semHora(Relogio::atual().agora());
        vo.Vl_Lancamento = valor;
        // The three texts are filled in by one arg call, so a percent sign followed by a digit in
        // the cashier's name is not taken for a placeholder.
        vo.Ds_Historico = QStringLiteral("VENDAS CAIXA FUNCIONARIO:%1 EM:%2(%3)")
                              .arg(QString::number(caixa.Cd_Funcionario()),
                                   FormatoBR::data(caixa.Dt_Abertura, QStringLiteral("dd/mm/yyyy")),
                                   ObBOFuncionario().ObVO().Nm_Pessoa.trimmed());
        // Company and shift code are what acharLancamento searches by; without the code, later
        // corrections and the removal would not find this entry.
        vo.Cd_Caixa = caixa.Cd_Caixa;
        vo.Ic_LancamentoFeitoPeloSistema = true;
        lancamento.Incluir(true);
    });
}

bool BOCaixa::acharLancamento(BOLanCaixaGeral& lancamento)
{
    lancamento.setObBOSistema(ObBOSistema());
    VOLanCaixaGeral& vo = lancamento.ObVO();
    vo.Cd_PessoaUsuaria = ObVO().Cd_PessoaUsuaria;
    vo.Cd_Caixa = ObVO().Cd_Caixa;
    if (!lancamento.Existe())
        return false;
    // The full entry is loaded so that a caller can change one field and write the others back as
    // they were. On false, lancamento holds only the two search keys.
    lancamento.Consultar(false);
    return true;
}

// Only the value changes; an entry never made is not made here.
void BOCaixa::AtualizarValorDoDinheiroCaixaGeral()
{
    protegido("AtualizarValorDoDinheiroCaixaGeral", [&] {
        const VOCaixa& caixa = ObVO();
        const Currency valor = dal().ValorRecebimentosEmDinheiro() + dal().ValorOutrosRecebimentosEmDinheiro()
                               + caixa.Vl_SobraSangria - caixa.Vl_FaltaSangria;
        // When the cash falls to zero or below, the entry is removed instead of being kept with a
        // zero or negative value.
        if (!(Currency() < valor)) {
            ExcluirDinheiroCaixaGeral();
            return;
        }
        BOLanCaixaGeral lancamento;
        if (!acharLancamento(lancamento))
            return;
        lancamento.ObVO().Vl_Lancamento = valor;
        lancamento.Alterar(false, true);
    });
}

void BOCaixa::ExcluirDinheiroCaixaGeral()
{
    protegido("ExcluirDinheiroCaixaGeral", [&] {
        BOLanCaixaGeral lancamento;
        // Finding no entry is normal here, for example when the shift's cash was not positive at
        // posting time, and is passed over silently.
        if (acharLancamento(lancamento))
            lancamento.Excluir(true);
    });
}

bool BOCaixa::VerificarRecebimentosETroco(QString& Ds_Resultado)
{
    return naConexao("VerificarRecebimentosETroco", [&] {
        QString ignorado;
        db::Recordset rs = dal().Rs_RecebimentosETroco(ignorado);
        bool cobertos = true;
        for (; !rs.Eof(); rs.MoveNext()) {
            // Every finding already ends with a carriage return, so this second one leaves an
            // empty line between coupons. It also sets the first finding apart from text the
            // caller had in Ds_Resultado.
            if (!Ds_Resultado.isEmpty())
                Ds_Resultado += QLatin1Char('\r');
            Ds_Resultado += achadoDoCupom(rs);
            cobertos = false;
        }
        return cobertos;
    });
}

namespace {

// The cash receipt that pays what the coupon of the row still lacks.
void preencherDiferenca(VORecebimento& r, const VOCaixa& caixa, int32_t empresa, const db::Recordset& rs)
{
    const QDateTime hoje = Data::semHora(Relogio::atual().agora());
    const Currency total = rs.valor(QStringLiteral("Vl_TotalLiquido")).paraCurrency();
    const Variant soma = rs.valor(QStringLiteral("SomaVl_Recebimento"));
    // A coupon of 150.00 with receipts of 120.00 gets one of 30.00; with no receipts the sum is
    // Null and the full 150.00 is used.
    const Currency valor = soma.ehNull() ? total : total - soma.paraCurrency();
    // One record serves all coupons of the run, so the defaults are set before the fields of the
    // current coupon; called later, they could overwrite them.
    r.Default();
    r.Cd_PessoaUsuaria = empresa;
    r.Cd_Funcionario = caixa.Cd_Funcionario();
    r.Cd_Caixa = caixa.Cd_Caixa;
    r.setCd_TipoRecebimento(5);
    r.Dt_Lancamento = hoje;
    r.Dt_Recebimento = hoje;
    r.Dt_VencPro = hoje;
    r.Nm_IdDocumentoRec = QStringLiteral("DIFERENÇA CUPOM");
    r.setNo_Impressora(static_cast<uint8_t>(rs.valor(QStringLiteral("No_Impressora")).paraLong()));
    r.setNo_CupomFiscal(rs.valor(QStringLiteral("No_CupomFiscal")).paraLong());
    r.setDt_Emissao(rs.valor(QStringLiteral("Dt_Emissao")).paraData());
    r.Vl_Recebimento = valor;
    // The whole amount settles principal and none of it is interest, so amortisation plus interest
    // equals the receipt's value.
    r.Vl_Amortizacao = valor;
    r.Vl_JurosRec = Currency();
}

void preencherVinculo(VORecebimentoCupom& v, const VORecebimento& r)
{
    v.Default();
    v.Cd_PessoaUsuaria = r.Cd_PessoaUsuaria;
    v.No_Impressora = r.No_Impressora();
    v.No_CupomFiscal = r.No_CupomFiscal();
    v.Dt_Emissao = r.Dt_Emissao();
    v.No_Recebimento = r.No_Recebimento();
}

}  // namespace

// The shift's row is held before the coupons are read, so a second run at
// the same time waits and then finds them covered.
bool BOCaixa::GerarRecebimentoDaDiferenca()
{
    return naConexao("GerarRecebimentoDaDiferenca", [&] {
        TransacaoAberta transacao(sistema().ObVO(), QStringLiteral("BOCaixa.GerarRecebimentoDaDiferenca"));
        // The result is not needed; the call is made for the lock it takes on the shift's row.
        dal().SituacaoGuardada();
        QString ignorado;
        db::Recordset rs = dal().Rs_RecebimentosETroco(ignorado);
        // Nothing has been written yet, so this exit leaves without gravar and without saving the
        // shift.
        if (rs.Eof())
            return true;
        BORecebimento recebimento;
        BORecebimentoCupom vinculo;
        recebimento.setObBOSistema(ObBOSistema());
        vinculo.setObBOSistema(ObBOSistema());
        const int32_t empresa = empresaUsuaria(ObBOSistema());
        for (; !rs.Eof(); rs.MoveNext()) {
            preencherDiferenca(recebimento.ObVO(), ObVO(), empresa, rs);
            recebimento.Incluir(false);
            // The link needs the receipt's number, which preencherDiferenca does not set, so it is
            // filled only after the receipt was inserted.
            preencherVinculo(vinculo.ObVO(), recebimento.ObVO());
            vinculo.Incluir();
        }
        PontoDeParada::aqui("BOCaixa.GerarRecebimentoDaDiferenca");
        CalcularCaixa();
        // With true, pending fuellings do not block the correction, but the other rules still
        // apply. The receipt check runs again during this save, so it has to follow the inserts;
        // if it refuses, gravar is not reached.
        Salvar(true);
        transacao.gravar();
        return true;
    });
}

db::Recordset BOCaixa::Rs_CuponsFiscais()
{
    return protegido("Rs_CuponsFiscais", [&] { return dal().Rs_CuponsFiscais(); });
}

db::Recordset BOCaixa::Rs_VolumeCombustiveisVendidos()
{
    return naConexao("Rs_VolumeCombustiveisVendidos", [&] { return dal().Rs_VolumeCombustiveisVendidos(); });
}

db::Recordset BOCaixa::exportado(const char* membro, db::Recordset (DALCaixa::*ler)(const QString&),
                                 const QString& strConexao)
{
    // The inner parentheses are required, because a call binds tighter than the member pointer
    // operator. The name and the reader passed in should belong to the same export set.
    return protegido(membro, [&] { return (dal().*ler)(strConexao); });
}

db::Recordset BOCaixa::rsAbastecimento(const QString& strConexao)
{
    return exportado("rsAbastecimento", &DALCaixa::rsAbastecimento, strConexao);
}

db::Recordset BOCaixa::rsPessoa(const QString& strConexao)
{
    return exportado("rsPessoa", &DALCaixa::rsPessoa, strConexao);
}

db::Recordset BOCaixa::rsCliente(const QString& strConexao)
{
    return exportado("rsCliente", &DALCaixa::rsCliente, strConexao);
}

db::Recordset BOCaixa::rsVeiculo(const QString& strConexao)
{
    return exportado("rsVeiculo", &DALCaixa::rsVeiculo, strConexao);
}

db::Recordset BOCaixa::rsCardex(const QString& strConexao)
{
    return exportado("rsCardex", &DALCaixa::rsCardex, strConexao);
}

db::Recordset BOCaixa::rsCupomFiscal(const QString& strConexao)
{
    return exportado("rsCupomFiscal", &DALCaixa::rsCupomFiscal, strConexao);
}

db::Recordset BOCaixa::rsItemCupomFiscal(const QString& strConexao)
{
    return exportado("rsItemCupomFiscal", &DALCaixa::rsItemCupomFiscal, strConexao);
}

db::Recordset BOCaixa::rsRecebimento(const QString& strConexao)
{
    return exportado("rsRecebimento", &DALCaixa::rsRecebimento, strConexao);
}

db::Recordset BOCaixa::rsRecebimentoCupom(const QString& strConexao)
{
    return exportado("rsRecebimentoCupom", &DALCaixa::rsRecebimentoCupom, strConexao);
}

void BOCaixa::GerarDadosParaResumoDeCaixa()
{
    // Uses a connection bracket as Rs_VolumeCombustiveisVendidos does, so the caller need not hold
    // one open.
    naConexao("GerarDadosParaResumoDeCaixa", [&] { dal().GerarDadosParaResumoDeCaixa(); });
}
