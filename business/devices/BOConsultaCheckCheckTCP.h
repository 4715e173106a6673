#pragma once

#include "PaginaDeResultado.h"
#include "ProvedorConsultaCheque.h"

#include <memory>

class ClienteCheckCheck;
class VOConsultaCheque;

// The Check-Check service through its client library: every consultation
// loads the settings (the primary provider's and the "CheckCheck"
// application's), connects, asks for the product on record for the person
// (or the one that fits), reads the answer code (NC0 restrictions, NC1 and
// NC2 released with an authorisation drawn from the CMC7 and the document),
// keeps the answer's detail as a page and disconnects. Error 4020 while
// opening is passed over.
class BOConsultaCheckCheckTCP : public ProvedorConsultaCheque {
    Q_OBJECT
public:
    // Fails with 0x80040660 when the library gives no server; any other
    // failure of the library here is left for its first use.
    BOConsultaCheckCheckTCP();
    ~BOConsultaCheckCheckTCP() override;

    bool AbrirConexao(BOSistema& mObBOSistema);
    bool Consultar(BOSistema& mObBOSistema, BOConsultaCheque& pObBOConsultaCheque,
                   const QString& pCd_CgcCpf) override;
    bool FecharConexao(BOSistema& mObBOSistema);

    // The detail of the last answer.
    const QString& Ds_RetornoPesquisa() const { return m_detalhe; }

private:
    void CarregarConfiguracoes();
    void MontaStringConsulta(const QString& documento, int32_t codigo, BOConsultaCheque& consulta);
    QString ObterDetalheConsulta();
    void lerCodigoDaResposta(const QString& codigo, const QString& autorizacao);
    ClienteCheckCheck& servidor() const;

    std::unique_ptr<ClienteCheckCheck> m_servidor;
    bool m_configuracoesCarregadas = false;
    QString m_detalhe;
    PaginaDeResultado m_pagina;
};
