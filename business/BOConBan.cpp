/*
 * Checks a bank account record and forwards its entry lists and balances to the data access.
 * regras adds a message to falhas for each broken rule instead of stopping at the first, taking
 * the key fields before those that matter when writing. The other methods make one dal() call each
 * inside protegido, labelled with their own name, and do not run regras themselves, so a caller
 * that needs a complete key must check it beforehand.
 */
#include "BOConBan.h"

#include "FalhasDeValidacao.h"
#include "Recordset.h"

// The company is not asked on insert: the data access writes the user
// company's code in its place.
void BOConBan::regras(FalhasDeValidacao& falhas, Tp_EdicaoEnum No_TipoEdicao) const
{
    const VOConBan& vo = ObVO();
    falhas.se(No_TipoEdicao != Tp_EdicaoInclusao && vo.Cd_PessoaUsuaria == 0,
              QStringLiteral(") É obrigatório informar o código da pessoa usuária"));
    falhas.se(vo.Cd_Banco == 0, QStringLiteral(") É obrigatório informar o banco"));
    falhas.se(vo.Cd_Agencia == 0, QStringLiteral(") É obrigatório informar a agência"));
    falhas.se(vo.Cd_Conta == 0, QStringLiteral(") É obrigatório informar o número da conta"));
    // Reading or deleting needs nothing but the key, so the check digits and the holder's name are
    // demanded just for the remaining edit types.
    if (No_TipoEdicao == Tp_EdicaoConsulta || No_TipoEdicao == Tp_EdicaoExclusao)
        return;
    falhas.se(vo.Dv_Agencia.isEmpty(), QStringLiteral(") Não foi informado o dígito verificador da agência"));
    falhas.se(vo.Dv_Conta.isEmpty(), QStringLiteral(") Não foi informado o dígito verificador da conta"));
    falhas.se(vo.Nm_Correntista.isEmpty(), QStringLiteral(") O nome do correntista não foi informado"));
}

db::Recordset BOConBan::rsLancamentosNaoConciliado()
{
    return protegido("rsLancamentosNaoConciliado", [&] { return dal().rsLancamentosNaoConciliado(); });
}

db::Recordset BOConBan::rsLancamentosConciliado(const QDateTime& Dt_LanRealizado)
{
    return protegido("rsLancamentosConciliado", [&] { return dal().rsLancamentosConciliado(Dt_LanRealizado); });
}

Currency BOConBan::SaldoAtual()
{
    return protegido("SaldoAtual", [&] { return dal().SaldoAtual(); });
}

Currency BOConBan::SaldoFinal()
{
    return protegido("SaldoFinal", [&] { return dal().SaldoFinal(); });
}

bool BOConBan::AtualizaSaldo(const QDateTime& Dt_LanPrevisto, const QDateTime& Dt_LanRealizado, bool Ic_Conciliado)
{
    return protegido("AtualizaSaldo",
                     [&] { return dal().AtualizaSaldo(Dt_LanPrevisto, Dt_LanRealizado, Ic_Conciliado); });
}

Currency BOConBan::SaldoAnterior(const QDateTime& Dt_Referencia, bool Ic_Conciliado)
{
    return protegido("SaldoAnterior", [&] { return dal().SaldoAnterior(Dt_Referencia, Ic_Conciliado); });
}
