#pragma once

#include "BO.h"
#include "DALCaixa.h"
#include "VOCaixa.h"

#include <memory>
#include <optional>

class BOFuncionario;
class BOLanCaixaGeral;
class QString;
namespace db {
class Recordset;
}

// One cashier's shift: its rules before it is written, its totals
// recomputed on every insert and update, its receipt check, and the cash
// book entry that follows its conferred situation.
class BOCaixa : public BO<VOCaixa, DALCaixa> {
public:
    BOCaixa();
    ~BOCaixa() override;

    void setObBOSistema(BOSistema* sistema) override;
    // The shift's cashier in the user company, read only when the held one
    // is another; an unknown cashier leaves it empty and raises nothing.
    BOFuncionario& ObBOFuncionario() const;
    void setObBOFuncionario(std::shared_ptr<BOFuncionario> funcionario);

    bool Validar(Tp_EdicaoEnum No_TipoEdicao = Tp_EdicaoOmitido, bool Ic_IgnorarAbastecimentosPendentes = false);

    // The caller holds the connection open around these.
    VOCaixa& ConsultarUltimoCaixa();
    int32_t ConsultarUltimoSequencial(int32_t Cd_PessoaUsuaria, int32_t Cd_Funcionario);
    bool ExisteRespBomba();
    void CalcularCaixa();

    void Salvar(bool Ic_IgnorarAbastecimentosPendentes);
    using BO::Salvar;
    void Alterar(bool Ic_Salvando = false) override;
    // The stored situation is read under the row's lock, in the caller's
    // transaction or one of its own, so two stations conferring one shift
    // post its cash once.
    void Alterar(bool Ic_Salvando, bool Ic_IgnorarAbastecimentosPendentes);
    void Incluir() override;

    // Appends a finding per settled-sale coupon its receipts do not cover;
    // false when any.
    bool VerificarRecebimentosETroco(QString& Ds_Resultado);
    // A cash receipt of the missing amount per uncovered coupon, linked to
    // it, and the shift saved, all in one transaction holding the shift's
    // row; nothing when every coupon is covered.
    bool GerarRecebimentoDaDiferenca();

    // The shift's live coupons; on the caller's connection.
    db::Recordset Rs_CuponsFiscais();
    // Per nozzle of the shift's company that ever dispensed: its litres and
    // last totaliser readings, detached; in a bracket of its own.
    db::Recordset Rs_VolumeCombustiveisVendidos();
    // The shift's rows in the database of `strConexao`, on a connection of
    // their own.
    db::Recordset rsAbastecimento(const QString& strConexao);
    db::Recordset rsPessoa(const QString& strConexao);
    db::Recordset rsCliente(const QString& strConexao);
    db::Recordset rsVeiculo(const QString& strConexao);
    db::Recordset rsCardex(const QString& strConexao);
    db::Recordset rsCupomFiscal(const QString& strConexao);
    db::Recordset rsItemCupomFiscal(const QString& strConexao);
    db::Recordset rsRecebimento(const QString& strConexao);
    db::Recordset rsRecebimentoCupom(const QString& strConexao);
    void GerarDadosParaResumoDeCaixa();

protected:
    void regras(FalhasDeValidacao& falhas, Tp_EdicaoEnum No_TipoEdicao) const override;

private:
    using RegraDoMovimento = void (BOCaixa::*)(FalhasDeValidacao&);
    // The rules over the shift's movement, in their order, run after the
    // totals are recomputed.
    static const RegraDoMovimento regrasDoMovimento[];

    void AtualizarFuncionario() const;
    void recusarDiaFechado() const;
    void regraDosRecebimentos(FalhasDeValidacao& falhas);
    void regraDosAbastecimentosPendentes(FalhasDeValidacao& falhas);
    void regraDosCuponsEmAberto(FalhasDeValidacao& falhas);
    void alterarNaTransacao(bool Ic_Salvando);
    void reagirASituacao(std::optional<Cd_SituacaoEnum> anterior);
    bool lancaNoCaixaGeral() const;

    void LancarDinheiroCaixaGeral();
    void AtualizarValorDoDinheiroCaixaGeral();
    void ExcluirDinheiroCaixaGeral();
    // The shift's entry found in the book; false when it has none.
    bool acharLancamento(BOLanCaixaGeral& lancamento);

    // An export set read from another database.
    db::Recordset exportado(const char* membro, db::Recordset (DALCaixa::*ler)(const QString&),
                            const QString& strConexao);

    mutable std::shared_ptr<BOFuncionario> m_funcionario;
    bool m_ignorarPendentes = false;
};
