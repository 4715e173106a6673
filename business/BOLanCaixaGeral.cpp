/*
 * Edits entries of the general cash book and has the book's balances recomputed from the earliest
 * day an edit touches. Insert, update and delete run through noLivro, which puts the write and the
 * recompute into one guarded unit. The member m_peloSistema tells the rules whether the system or
 * the user is editing; the overloads taking that flag set it for the length of their call. An
 * update is also refused when its amount disagrees with a related payment of a payable or an
 * expense.
 */
#include "BOLanCaixaGeral.h"

#include "BOCaixaGeral.h"
#include "BOEmpresaUsuaria.h"
#include "BOSistema.h"
#include "Data.h"
#include "DiaFechado.h"
#include "EscritaNoLivro.h"
#include "Erro.h"
#include "FalhasDeValidacao.h"
#include "ObjetoRelacionado.h"
#include "PontoDeParada.h"
#include "Recordset.h"
#include "VOSistema.h"

#include <QScopedValueRollback>

BOLanCaixaGeral::BOLanCaixaGeral() : BO("BOLanCaixaGeral"), m_caixaGeral(std::make_unique<BOCaixaGeral>()) {}

BOLanCaixaGeral::~BOLanCaixaGeral() = default;

void BOLanCaixaGeral::setObBOSistema(BOSistema* sistema)
{
    BO::setObBOSistema(sistema);
    m_caixaGeral->setObBOSistema(sistema);
}

BOCaixaGeral& BOLanCaixaGeral::ObBOCaixaGeral() const
{
    // The company is set on each access, so the book follows a change of user company.
    m_caixaGeral->ObVO().Cd_PessoaUsuaria = empresaUsuaria(&sistema());
    return *m_caixaGeral;
}

bool BOLanCaixaGeral::Validar(Tp_EdicaoEnum No_TipoEdicao, bool Ic_LancamentoEstaFeitoPeloSistema)
{
    // The rules take no such argument, so the flag reaches them through the member. The rollback
    // restores the former value on return and on an exception alike, so one system edit does not
    // open the next user edit.
    const QScopedValueRollback peloSistema(m_peloSistema, Ic_LancamentoEstaFeitoPeloSistema);
    return BO::Validar(No_TipoEdicao);
}

void BOLanCaixaGeral::recusarLancamentoDoSistema() const
{
    // Thrown on its own instead of being gathered in falhas, so it ends the validation before the
    // field rules run.
    if (ObVO().Ic_LancamentoFeitoPeloSistema && !m_peloSistema)
        throw Erro(ErroNumero::Validacao,
                   QStringLiteral("Lançamento:%1 foi gerado pelo sistema, não é permitido edição pelo usuário")
                       .arg(ObVO().No_LancamentoCaixaGeral),
                   QStringLiteral(" -> BOLanCaixaGeral.Validar, "));
}

// A query needs nothing; a delete only an open day and the right to touch
// the entry; any other edit type is judged as an update.
void BOLanCaixaGeral::regras(FalhasDeValidacao& falhas, Tp_EdicaoEnum No_TipoEdicao) const
{
    if (No_TipoEdicao == Tp_EdicaoConsulta)
        return;
    DiaFechado::recusar(sistema(), classe(), ObVO().Dt_Lancamento);
    recusarLancamentoDoSistema();
    if (No_TipoEdicao == Tp_EdicaoExclusao)
        return;
    const VOLanCaixaGeral& vo = ObVO();
    falhas.se(vo.Cd_PessoaUsuaria == 0, QStringLiteral(") É obrigatório informar o código da pessoa usuária"));
    falhas.se(Data::ehZero(vo.Dt_Lancamento), QStringLiteral(") É obrigatório informar a data de lançamento"));
    falhas.se(No_TipoEdicao != Tp_EdicaoInclusao && vo.No_LancamentoCaixaGeral == 0,
              QStringLiteral(") É obrigatório informar o número do caixa geral"));
    falhas.se(vo.Ds_Historico.isEmpty(), QStringLiteral(") É obrigatório informar o histórico"));
    falhas.se(vo.Vl_Lancamento == Currency(), QStringLiteral(") É obrigatório informar o valor do lançamento"));
    // Currency counts in ten-thousandths, so two decimals mean a multiple of 100: 12.34 is 123400
    // and passes, 12.345 is 123450 and leaves 50.
    falhas.se(vo.Vl_Lancamento.unidades() % 100 != 0,
              QStringLiteral(") Informe somente duas casas decimais para o valor do lançamento"));
}

void BOLanCaixaGeral::atualizarSaldo(const QDateTime& desde)
{
    ObBOCaixaGeral().setObBOSistema(ObBOSistema());
    ObBOCaixaGeral().AtualizaSaldo(desde, ObVO().Vl_Lancamento);
}

void BOLanCaixaGeral::depoisDaInclusao()
{
    PontoDeParada::aqui("BOLanCaixaGeral.Incluir");
    // The entry's own day is early enough, since a new entry cannot alter the balance of the days
    // before it.
    atualizarSaldo(ObVO().Dt_Lancamento);
}

// The entry's write and the recompute of the user company's book stand or
// fall together: one transaction (the caller's when one runs) holding the
// book from before the write.
void BOLanCaixaGeral::noLivro(const char* membro, EscritaNoLivro::Evento evento, const std::function<void()>& escrita)
{
    // The event is handed over as a member pointer; the update and delete bodies in this class do
    // not emit it themselves.
    EscritaNoLivro::gravar(*this, sistema().ObVO(), QStringLiteral("BOLanCaixaGeral.") + QLatin1String(membro),
                           DialetoSql::Livro::CaixaGeral, empresaUsuaria(&sistema()), evento, escrita);
}

void BOLanCaixaGeral::Incluir()
{
    noLivro("Incluir", &EventosDeRegistro::RegistroIncluido, [&] { BO::Incluir(); });
}

void BOLanCaixaGeral::Incluir(bool Ic_LancamentoEstaFeitoPeloSistema)
{
    const QScopedValueRollback peloSistema(m_peloSistema, Ic_LancamentoEstaFeitoPeloSistema);
    Incluir();
}

void BOLanCaixaGeral::Salvar(bool Ic_LancamentoEstaFeitoPeloSistema)
{
    const QScopedValueRollback peloSistema(m_peloSistema, Ic_LancamentoEstaFeitoPeloSistema);
    // The flag has to stay set while the base saves, because the insert or update it leads to is
    // judged by it.
    BO::Salvar();
}

void BOLanCaixaGeral::Alterar(bool Ic_Salvando)
{
    // Passes the current flag on. A plain false would clear what an enclosing Salvar had set and
    // get a system entry refused.
    Alterar(Ic_Salvando, m_peloSistema);
}

bool BOLanCaixaGeral::ExistePagamentoDeContaAPagarRelacionadaComValorDivergente()
{
    return protegido("ExistePagamentoDeContaAPagarRelacionadaComValorDivergente", [&] {
        // The amount passed is the new one, still unsaved; a single payment that differs is
        // enough.
        return dal().ObterPagamentoDeContaAPagarRelacionadaComValorDivergente(ObVO().Vl_Lancamento).RecordCount() > 0;
    });
}

bool BOLanCaixaGeral::ExistePagamentoDeDespesaRelacionadaComValorDivergente()
{
    return protegido("ExistePagamentoDeDespesaRelacionadaComValorDivergente", [&] {
        return dal().ObterPagamentoDeDespesaRelacionadaComValorDivergente(ObVO().Vl_Lancamento).RecordCount() > 0;
    });
}

// The payable's text wins when the entry diverges from both.
void BOLanCaixaGeral::recusarDivergencia()
{
    const QString origem = QStringLiteral("BOLanCaixaGeral.Alterar");
    if (ExistePagamentoDeContaAPagarRelacionadaComValorDivergente())
        throw Erro(ErroNumero::Validacao,
                   QStringLiteral("Divergencia entre valor lançado no caixa e no pagamento da conta, faça alteração do "
                                  "valor na tela de 'conta a pagar'"),
                   origem);
    if (ExistePagamentoDeDespesaRelacionadaComValorDivergente())
        throw Erro(ErroNumero::Validacao,
                   QStringLiteral("Divergencia entre valor lançado no caixa e no pagamento da despesa, faça alteração "
                                  "do valor na tela de 'Despesa'"),
                   origem);
}

// The divergence checks judge the new amount before the row is written, so
// a refused update writes nothing and recomputes nothing. An entry moved to
// another day has its book recomputed from the earlier of the two.
void BOLanCaixaGeral::Alterar(bool Ic_Salvando, bool Ic_LancamentoEstaFeitoPeloSistema)
{
    const QScopedValueRollback peloSistema(m_peloSistema, Ic_LancamentoEstaFeitoPeloSistema);
    noLivro("Alterar", &EventosDeRegistro::RegistroAlterado, [&] { alterarNoLivro(Ic_Salvando); });
}

void BOLanCaixaGeral::alterarNoLivro(bool Ic_Salvando)
{
    protegido("Alterar", [&] {
        // The base's Validar is called directly because the flag is already in place; the overload
        // with two arguments would set it anew.
        BO::Validar(Tp_EdicaoAlteracao);
        recusarDivergencia();
        // The stored entry is read into a separate data object, so the new values waiting in
        // ObVO() are not overwritten.
        DALLanCaixaGeral guardado;
        guardado.setObVOSistema(&sistema().ObVO());
        guardado.ObVO().Cd_PessoaUsuaria = ObVO().Cd_PessoaUsuaria;
        guardado.ObVO().No_LancamentoCaixaGeral = ObVO().No_LancamentoCaixaGeral;
        // Number 0 names no entry and is ruled out without a query.
        const bool existia = ObVO().No_LancamentoCaixaGeral != 0 && guardado.Existe();
        if (existia)
            guardado.Consultar(false);
        // From here on the old date is gone from the table, which is why it was read beforehand.
        dal().Alterar(Ic_Salvando);
        PontoDeParada::aqui("BOLanCaixaGeral.Alterar");
        const QDateTime novo = ObVO().Dt_Lancamento;
        // Moving an entry from the 10th to the 5th recomputes from the 5th, where it now counts;
        // moving it from the 5th to the 10th also starts at the 5th, where it no longer does.
        // Without a stored entry the new date is all there is.
        atualizarSaldo(existia ? std::min(novo, guardado.ObVO().Dt_Lancamento) : novo);
    });
}

void BOLanCaixaGeral::Excluir(bool Ic_LancamentoEstaFeitoPeloSistema)
{
    const QScopedValueRollback peloSistema(m_peloSistema, Ic_LancamentoEstaFeitoPeloSistema);
    noLivro("Excluir", &EventosDeRegistro::RegistroExcluido, [&] {
        protegido("Excluir", [&] {
            // Runs before the row goes, so a closed day or a system entry edited by the user stops
            // the deletion with nothing written.
            BO::Validar(Tp_EdicaoExclusao);
            dal().Excluir();
            PontoDeParada::aqui("BOLanCaixaGeral.Excluir");
            // The row no longer exists, so the day comes from ObVO(), the same date the closed-day
            // rule judged.
            atualizarSaldo(ObVO().Dt_Lancamento);
        });
    });
}
