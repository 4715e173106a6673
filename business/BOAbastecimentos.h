#pragma once

#include "BOColecao.h"

#include <QString>
#include <memory>

class BOAbastecimento;
class BOSistema;
class DALAbastecimentos;
namespace db {
class Recordset;
}

// Dispensings as business objects, each under the decimal text of its code,
// and the lists of those not yet sold. The lists run on the connection the
// caller holds.
class BOAbastecimentos : public BOColecao<BOAbastecimento> {
public:
    BOAbastecimentos();
    ~BOAbastecimentos() override;

    void setObBOSistema(BOSistema* sistema);

    void RemoverAbastecimento(int32_t Cd_Abastecimento) { remover(chave(Cd_Abastecimento)); }
    std::shared_ptr<BOAbastecimento> ConsultarAbastecimento(int32_t Cd_Abastecimento)
    {
        return consultar(chave(Cd_Abastecimento));
    }
    // Without a key the item goes under its record's code.
    void AdicionarAbastecimento(std::shared_ptr<BOAbastecimento> mObBOAbastecimento, const QString& Key = {});
    // Puts the object under its code, at the end, replacing any item there.
    void SalvarAbastecimento(std::shared_ptr<BOAbastecimento> mObBOAbastecimento);

    // Newest end first (oldest with the flag off); only the cashier's shifts
    // when one is given. Detached.
    db::Recordset& ConsultarAbastecimentoPendentesRs(int32_t Cd_Funcionario = 0,
                                                     bool Ic_OrdemDecrescenteTermino = true);
    // Newest code first, open on the caller's connection.
    db::Recordset& ConsultarAbastecimentoPendentesOrdenadoPorCodigoRs();
    void VerificaAbastecimentosBaixadosSemEmissaoCupom();

private:
    static QString chave(int32_t Cd_Abastecimento) { return QString::number(Cd_Abastecimento); }
    DALAbastecimentos& dal();

    std::unique_ptr<DALAbastecimentos> m_dal;
};
