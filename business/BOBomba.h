#pragma once

#include "BO.h"
#include "DALBomba.h"
#include "VOBomba.h"

#include <QDateTime>
#include <functional>
#include <memory>

class BOProduto;
namespace db {
class Recordset;
}

// One nozzle of the station, read by its number or by its logical address.
// Its table price follows its product: the product is read again only when
// the nozzle's product or the user company changed. It also carries the
// release of the next dispensing and the day's totaliser sequence check.
class BOBomba : public BO<VOBomba, DALBomba> {
public:
    BOBomba();
    ~BOBomba() override;

    // The product object after the table price was brought in line with it.
    BOProduto& ObBOProduto() const;
    // Stored as it is; no refresh.
    void setObBOProduto(std::shared_ptr<BOProduto> produto);
    // The sale price from the product's price as stored now: an object kept
    // for a whole run would otherwise go on with the price it first read.
    Currency precoVendaAtual();
    // The new record's product changes keep reaching this object.
    void setObVO(std::shared_ptr<VOBomba> vo);

    // True when every dispensing of the day continues the totaliser; one line
    // per gap is appended to Ds_Resultado, which is never cleared.
    bool VerificarSequenciaDeAbastecimentos(const QDateTime& Dt_Verificacao, QString& Ds_Resultado);
    // Inserts a settled calibration dispensing for every gap of the day where
    // the totaliser advanced more than the dispensings account for.
    bool GerarAbastecimentoAPartirDaDiferencaEntreEncerrantes(const QDateTime& Dt_Verificacao);

    // The end of the nozzle's latest dispensing; the address must be set.
    QDateTime DataUltimoAbastecimento();
    // No validation: the manager stores what the box reported.
    void Salvar(bool Ic_GravarResponsabilidades = false);
    // With either flag the release columns are written too.
    void Alterar(bool Ic_GravarResponsabilidades = false, bool Ic_GravarLiberacaoBomba = false);
    // Alterar for the record's totaliser alone, as the manager stores it
    // with each dispensing: validated the same, the row not read again.
    void GravarUltEncerrante();
    db::Recordset Rs_AbastecimentosPendentes(const VOBomba& ObVO);
    db::Recordset Rs_AbastecimentosNaoConferido();
    double UltimoEncerranteEletronico();
    db::Recordset Rs_UltimoAbastecimentoPerdido();
    bool AcertarAbastecimentoPerdido(int32_t Cd_Abastecimento, double Qt_Litros, double Qt_LitrosAutomacao,
                                     const Currency& Vl_Total, double No_EncerranteFechamento);

    // Whether the employee with that password may release the nozzle for a
    // cash, card or cheque sale; a wrong password raises.
    bool AbastecimentoLiberadoDinheiroOuCartao(uint8_t Cd_Bomba, int32_t Cd_Funcionario, const QString& Ds_Senha,
                                               int32_t Cd_Caixa, const QString& Cd_Veiculo,
                                               const Currency& Vl_Abastecimento, int32_t No_Hodometro,
                                               QString& Ds_Resultado);
    // The same for a credit sale to a vehicle: its and its customer's credit
    // and limits; every reason and note is appended to Ds_Resultado.
    bool AbastecimentoLiberadoVendaCredito(uint8_t Cd_Bomba, int32_t Cd_Funcionario, const QString& Ds_Senha,
                                           int32_t Cd_Caixa, const QString& Cd_Veiculo,
                                           const Currency& Vl_Abastecimento, int32_t No_Hodometro,
                                           QString& Ds_Resultado);
    // Stores the release on the nozzle's row; only a blocked nozzle gets the
    // authorisation request, a busy one refuses with 0x800405F8.
    bool AutorizarAbastecimento(uint8_t Cd_Bomba, int32_t Cd_Caixa, const QString& Cd_Veiculo,
                                const QString& Cd_Cmc7, TipoPagamentoEnum No_TipoPagamento,
                                TipoVencimentoEnum No_TipoVencimento, bool Ic_BaixaAutomatica,
                                const Currency& Vl_Abastecimento, const Currency& Tx_DescontoAbastecimento,
                                int32_t No_Hodometro);
    // Takes the nozzle's release for the caller's transaction: false when a
    // release is already pending on it. The caller holds the connection.
    bool ReservarLiberacao(uint8_t Cd_Bomba);

protected:
    void regras(FalhasDeValidacao& falhas, Tp_EdicaoEnum No_TipoEdicao) const override;

private:
    // One dispensing of the walk, with the totaliser before it.
    struct Passo {
        db::Recordset& linha;
        double anterior;
        double fechamento;
        double litros;
        double diferenca;
    };

    void seguirRegistro();
    void AtualizarProduto() const;
    BOProduto& produto() const;
    // The day's dispensings in totaliser order; `lacuna` sees each one whose
    // difference is over a litre and that is no rollover.
    void percorrerDia(const char* membro, const QDateTime& Dt_Verificacao,
                      const std::function<void(const Passo&)>& lacuna);
    void conferirFuncionario(int32_t Cd_Funcionario, const QString& Ds_Senha);
    bool creditoLiberado(const QString& Cd_Veiculo, const Currency& Vl_Abastecimento, int32_t No_Hodometro,
                         QString& Ds_Resultado);
    // A release check: the nozzle's number, the bracket and the employee.
    bool liberado(uint8_t Cd_Bomba, int32_t Cd_Funcionario, const QString& Ds_Senha,
                  const std::function<bool()>& regra);

    mutable std::shared_ptr<BOProduto> m_produto;
    int m_ouvinteProduto = 0;
};
