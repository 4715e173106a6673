#pragma once

#include "DAL.h"
#include "DALModulo.h"
#include "Erro.h"
#include "ObjetosDoItemVendido.h"
#include "Recordset.h"

// The data access of a sold item (of a coupon or of an outgoing invoice):
// the item's product read over the item record.
template <class VO>
class DALItemVendido : public DAL<VO>, public ObjetosDoItemVendido {
public:
    void setObVOSistema(VOSistema* sistema) override
    {
        DAL<VO>::setObVOSistema(sistema);
        entregarSistema(sistema);
    }

    // Copies the row of the item's product (Cd_PessoaUsuaria, Cd_Produto)
    // into the item record's properties of the same names: the product's
    // kind and its current unit and tax fields; a Null leaves the item's
    // value. A missing product is told with the item table's name.
    VO& ConsultarProduto(bool Ic_RestaurarDefaulSeNaoEcontrarRegistro = false)
    {
        return this->protegido("ConsultarProduto", [&]() -> VO& {
            VO& vo = this->ObVO();
            const auto recusarConsulta = [&](int32_t numero, const QString& descricao) {
                if (Ic_RestaurarDefaulSeNaoEcontrarRegistro)
                    vo.Default();
                this->recusar(numero, "ConsultarProduto", descricao);
            };
            if (vo.Cd_PessoaUsuaria == 0 || vo.Cd_Produto() == 0)
                recusarConsulta(ErroNumero::ChaveNaoInformada, {});
            db::Recordset rs = this->abrir(DALModulo::sqlSelect(
                this->ObVOSistema(), QStringLiteral("Produto"), vo, {},
                {QStringLiteral("Cd_PessoaUsuaria"), QStringLiteral("Cd_Produto")}));
            if (rs.Eof())
                recusarConsulta(ErroNumero::RegistroNaoEncontrado, this->descricaoSemRegistroAoConsultar());
            DALModulo::TransferirDadosDeBdParaVO(rs, vo);
            rs.Close();
            return vo;
        });
    }

protected:
    using DAL<VO>::DAL;
};
