#pragma once

#include "ClientesEVeiculos.h"

#include "BOConsultaCheque.h"
#include "VOConsultaCheque.h"

#include <optional>

// Cheques of company 1's customers on 05/03/2024: issuers and guarantors as
// the register knows them, and a cheque consultation filled as the screen
// fills it.
class ChequesDeClientes : public ClientesEVeiculos {
public:
    // A customer's cheque settings in the register.
    struct Perfil {
        int situacao = 2;
        const char* limite = "0";
        int sempreConsultar = 0;
        int emissao = 1;
        int preDatado = 0;
        int terceiro = 0;
    };

protected:
    static inline const QString cmc7 = QStringLiteral("001023460180045675300123456782");
    static inline const QString cpf = QStringLiteral("12345678909");
    static inline const QString outroCpf = QStringLiteral("11144477735");
    static inline const QString cnpj = QStringLiteral("11222333000181");

    void clienteDeCheque(int32_t codigo, const QString& documento, const Perfil& p)
    {
        cliente(codigo, "CLIENTE", documento.toLatin1().constData(), 3, p.limite);
        executar(QStringLiteral("UPDATE Cliente SET No_SituacaoCredito = %1, Fl_SempreConsultarCheque = %2, "
                                "Fl_ChequeEmissao = %3, Fl_ChequeEmissaoPreDatado = %4, Fl_ChequeTerceiro = %5 "
                                "WHERE Cd_Cliente = %6")
                     .arg(p.situacao)
                     .arg(p.sempreConsultar)
                     .arg(p.emissao)
                     .arg(p.preDatado)
                     .arg(p.terceiro)
                     .arg(codigo));
    }

    // The cheque of the consultation: the issuer's own (CPF) or, with a
    // guarantor, a company's cheque handed over by a person.
    void preencher(VOConsultaCheque& vo, const char* valor, int diasAteVencer, bool deTerceiro)
    {
        vo.setCd_Cmc7(cmc7);
        vo.Vl_Cheque = dinheiro(valor);
        vo.Dt_Vencimento = dia(5 + diasAteVencer);
        vo.Cd_Tipo0 = Tp_PessoaFisica;
        vo.setCd_CgcCpf0(cpf);
        vo.No_DDD0 = 11;
        vo.No_Telefone0 = 32221234;
        if (deTerceiro) {
            vo.Tp_Operacao = Tp_OperacaoChequeTerceiro;
            vo.Cd_Tipo0 = Tp_PessoaJuridica;
            vo.setCd_CgcCpf0(cnpj);
            vo.Cd_Tipo1 = Tp_PessoaFisica;
            vo.setCd_CgcCpf1(outroCpf);
        }
    }

    BOConsultaCheque consulta;
};
