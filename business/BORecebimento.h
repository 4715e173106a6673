#pragma once

#include "BO.h"
#include "DALRecebimento.h"
#include "VORecebimento.h"

#include <memory>

class BOCaixa;
class BOConsultaCheque;
class BOTEF;
class BOTecban;
class BOTipoRecebimento;

// One amount received: a coupon's payment or change, a cash supply, the
// receipt of an account receivable, a cash closing's adjustment. It is
// checked against its receipt type and the closed day, works out the
// interest of a receivable paid late or early, and checks a cheque's data,
// issuer and consultation. Validar may change the record (posting moment,
// CMC7 split into the bank data, typed leftovers cleared from fields the
// type does not take, the amortisation) and the changes stay when it fails.
class BORecebimento : public BO<VORecebimento, DALRecebimento> {
public:
    BORecebimento();
    ~BORecebimento() override;

    // Also hands the system object to the related objects.
    void setObBOSistema(BOSistema* sistema) override;

    // An imported receipt (Ic_ImportandoDados) or an adjustment passes only
    // the closed day, the amortisation, the amount and the type code.
    bool Validar(Tp_EdicaoEnum No_TipoEdicao = Tp_EdicaoOmitido, bool Ic_ImportandoDados = false);
    // What does not stop a save, numbered as validation items: an issuer
    // document that names no registered person. Empty when there is none.
    QString Avisos(Tp_EdicaoEnum No_TipoEdicao = Tp_EdicaoOmitido);
    // The document text of a sale's change receipt.
    static QString DocumentoDoTroco(int32_t No_CupomFiscal);
    // Card charges are the sale screen's, not the receipt's.
    bool OperacaoTEF() { return true; }

    // Each related object is read again when its key in the record changed;
    // one that cannot be read is left at its defaults without an error.
    BOTipoRecebimento& ObBOTipoRecebimento() const;
    void setObBOTipoRecebimento(std::shared_ptr<BOTipoRecebimento> tipo) { m_tipo = std::move(tipo); }
    BOConsultaCheque& ObBOConsultaCheque() const;
    void setObBOConsultaCheque(std::shared_ptr<BOConsultaCheque> consulta) { m_consulta = std::move(consulta); }
    BOCaixa& ObBOCaixa() const;
    void setObBOCaixa(std::shared_ptr<BOCaixa> caixa) { m_caixa = std::move(caixa); }
    // The card transaction stored under the receipt's number. The TEF
    // client's messages are the receipt's own; the TecBan client's are not.
    BOTEF& ObBOTEF() const;
    void setObBOTEF(std::shared_ptr<BOTEF> tef);
    BOTecban& ObBOTecBan() const;
    void setObBOTecBan(std::shared_ptr<BOTecban> tecban) { m_tecban = std::move(tecban); }

    void Alterar(bool Ic_Salvando = false) override;
    void Alterar(bool Ic_Salvando, bool Ic_ImportandoDados);
    void Salvar(bool Ic_ImportandoDados = false);
    // The receipt with its generated number (an imported one keeps its own
    // unless it is taken) and, when it pays a sale and is no cash supply and
    // not imported, its link to the coupon.
    void Incluir() override;
    bool Incluir(bool Ic_ImportandoDados);
    // A withdrawal's stamp: the receipt passes the update's rules (the closed
    // day among them), then only its withdrawal number is written, and only
    // while no withdrawal took it; one already taken is refused (0x80040660)
    // and its row stays as it is.
    void Sangrar();

    // True when the cheque may be taken: consulted and released, or consulted
    // without a verdict. Refused: 0x8004026C; never consulted: 0x8004026B.
    bool ChequeFoiConsultadoELiberado();
    // Whether another receipt of the type used the same document.
    bool ExisteLancamentoDocumento(Tp_EdicaoEnum No_TipoEdicao);
    // Works the interest and the amortised part of the amount out at the
    // record's monthly rate, from the due date to the receipt date; an early
    // payment earns a credit only with Ic_CreditarJuros or outside an insert
    // or update. False when it cannot be worked out.
    bool CalculaValorAmortizado(Tp_EdicaoEnum No_TipoEdicao, bool Ic_CreditarJuros);

protected:
    void regras(FalhasDeValidacao& falhas, Tp_EdicaoEnum No_TipoEdicao) const override;

private:
    BOConsultaCheque& consulta() const;
    void AtualizarTipoRecebimento() const;
    void AtualizarConsultaCheque() const;
    void AtualizarCaixa() const;
    void AtualizarTEF() const;
    void AtualizarTecBan() const;
    template <class B> void atualizarTransacao(const char* procedimento, B& cliente) const;

    void guardarDiaFechado(Tp_EdicaoEnum No_TipoEdicao) const;
    // The receipt's type read again, or once per LoteDeGravacao.
    const VOTipoRecebimento& lerTipoParaValidar() const;
    // The checks that depend on the receipt type's flags.
    void regrasDoTipo(FalhasDeValidacao& falhas, Tp_EdicaoEnum No_TipoEdicao) const;
    void regrasDosDocumentos(FalhasDeValidacao& falhas, const VOTipoRecebimento& tipo) const;
    void regrasDoCheque(FalhasDeValidacao& falhas) const;
    bool pagaCupom() const;

    std::shared_ptr<BOTipoRecebimento> m_tipo;
    mutable std::shared_ptr<BOConsultaCheque> m_consulta;
    std::shared_ptr<BOCaixa> m_caixa;
    std::shared_ptr<BOTEF> m_tef;
    std::shared_ptr<BOTecban> m_tecban;
    bool m_importando = false;
};
