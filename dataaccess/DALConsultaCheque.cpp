/*
 * Finds a consulted cheque by either of two keys and tells whether it is on record. Existe uses
 * the same key choice as a read but only tests for a row, leaving the record unfilled.
 */
#include "DALConsultaCheque.h"

#include "Erro.h"
#include "Recordset.h"
#include "VOSistema.h"

DALConsultaCheque::DALConsultaCheque()
    : DAL("DALConsultaCheque", "ConsultaCheque",
          {{{"Cd_Banco", "Cd_Agencia", "Cd_Conta", "Nm_IdDocumento"}}, {{"Cd_Cmc7"}}})
{
}

int32_t DALConsultaCheque::recusaDoRegistroIgnoradaAoLer() const
{
    return ErroNumero::hr(0x8004032C);
}

VOConsultaCheque& DALConsultaCheque::Consultar(bool Ic_RestaurarDefaulSeNaoEcontrarRegistro)
{
    return static_cast<VOConsultaCheque&>(consultarNoProprioColchete(Ic_RestaurarDefaulSeNaoEcontrarRegistro));
}

bool DALConsultaCheque::Existe(bool Ic_RestaurarDefaulSeNaoEcontrarRegistro)
{
    return protegido("Existe", [&] {
        const QString rotulo = QStringLiteral("DALConsultaCheque.Existe");
        // The label has to match the one given to FecharConexao below, which ends this bracket.
        ObVOSistema().AbrirConexao(rotulo);
        const QStringList* chave = chaveInformada(UsoConsultar);
        if (!chave) {
            if (Ic_RestaurarDefaulSeNaoEcontrarRegistro)
                ObVO().Default();
            recusar(ErroNumero::ChaveNaoInformada, "Existe");
        }
        // The record set is a temporary that is gone at the end of this statement, before the
        // connection is released.
        const bool existe = !abrirDaChave(*chave).Eof();
        ObVOSistema().FecharConexao(rotulo);
        return existe;
    });
}
