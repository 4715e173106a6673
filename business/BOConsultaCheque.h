#pragma once

#include "BO.h"
#include "DALConsultaCheque.h"
#include "VOConsultaCheque.h"

#include <memory>

class BOCliente;
class ProvedorConsultaCheque;

// Which provider setting a release decision uses.
enum OrdemObjetoConsultaCheque : int32_t {
    ObjetoPrimario = 1,
    ObjetoSecundario = 2,
};

// A cheque the station consulted before taking it, found by its bank data
// (bank, agency, account and number) or else by its CMC7 line, with the
// outcome of the consultation: its issuer and the guarantor who hands it
// over, each read afresh from the customer register at every access, and
// the decision whether it may be received, which may ask an outside
// cheque-verification service.
class BOConsultaCheque : public BO<VOConsultaCheque, DALConsultaCheque> {
public:
    BOConsultaCheque();
    ~BOConsultaCheque() override;

    // Also hands the system object to both customers and to the provider.
    void setObBOSistema(BOSistema* sistema) override;

    // A new customer object loaded for the record's issuer (Cd_CgcCpf0) and
    // the user company; a document the register does not know gives an
    // unregistered customer with the company's default limit and the
    // accumulated values of that document.
    std::shared_ptr<BOCliente> ObBOClienteEmitente();
    void setObBOClienteEmitente(std::shared_ptr<BOCliente> cliente);
    // The same for the guarantor (Cd_CgcCpf1).
    std::shared_ptr<BOCliente> ObBOClienteTerceiro();
    void setObBOClienteTerceiro(std::shared_ptr<BOCliente> cliente);

    // Validates as a query first.
    bool Existe() override;

    // Applies the station's credit rules to issuer and guarantor, asks the
    // provider of the chosen setting when the customer wants it, tests the
    // limit and writes the verdict (Fl_ReceberCheque), the two result texts
    // and the stamp into the record; stores nothing. True when it ran
    // through the limit test; false when a rule or the provider refused.
    // When a failure escapes after the rules began, the record is left not
    // receivable.
    bool LiberarRecebimentoCheque(BOSistema& ObBOSistema, OrdemObjetoConsultaCheque ObjetoConsulta);

    // The provider the next consultation asks.
    ProvedorConsultaCheque& ObProvedorConsulta() const { return *m_provedor; }

protected:
    void regras(FalhasDeValidacao& falhas, Tp_EdicaoEnum No_TipoEdicao) const override;

private:
    std::shared_ptr<BOCliente> carregarCliente(std::shared_ptr<BOCliente>& lado, const QString& documento,
                                               const char* procedimento);
    void carregarParaDecisao(BOCliente& cliente, const QString& documento, const QString& rotulo);

    bool ClienteEstaLiberado(BOCliente& cliente);
    bool ClientePodePagarCheque(BOCliente& cliente);
    bool ClientePodePagarChequePrazo(BOCliente& cliente);
    bool ChequeDeveraSerConsultado();
    bool LimiteDeveraSerVerificado();
    QString VerificarLimite(BOCliente& cliente);
    QString ConsultarCheque(BOCliente& cliente);

    // The provider of the setting that ObjetoConsulta names, when that
    // setting is one that creates a provider.
    void prepararProvedor(OrdemObjetoConsultaCheque ObjetoConsulta);
    void adotarProvedor(std::unique_ptr<ProvedorConsultaCheque> provedor, const QString& subpasta);

    // The decision's steps between validation and the closing texts; the
    // result, or false at the first refusal.
    bool decidir(BOSistema& argumento);
    bool regrasLocais();
    void consultarOuLiberar(BOSistema& argumento, bool& recusado);
    void verificarLimites();
    void fecharTextos(bool resultado);
    void carimbar();
    void recusar(int lado, const QString& texto);

    std::shared_ptr<BOCliente> m_emitente;
    std::shared_ptr<BOCliente> m_terceiro;
    std::unique_ptr<ProvedorConsultaCheque> m_provedor;
};
