#include "DALProdutoTransferencia.h"

#include "DALModulo.h"
#include "Erro.h"
#include "Recordset.h"
#include "VOSistema.h"

namespace {
const QString empresa = QStringLiteral("Cd_PessoaUsuaria");
const QString baixa = QStringLiteral("Cd_ProdutoBaixa");
const QString entrada = QStringLiteral("Cd_ProdutoEntrada");
const QString automatica = QStringLiteral("Ic_TransferenciaAutomatica");
}  // namespace

DALProdutoTransferencia::DALProdutoTransferencia()
    : DAL("DALProdutoTransferencia", "ProdutoTransferencia",
          {{{"Cd_PessoaUsuaria", "Cd_ProdutoBaixa", "Cd_ProdutoEntrada"}}})
{
}

// A source product without its target is no look-up; a Null flag never
// matches "<> 0".
std::optional<QStringList> DALProdutoTransferencia::condicoesDaBusca() const
{
    const VOProdutoTransferencia& vo = ObVO();
    if (vo.Cd_PessoaUsuaria == 0 || vo.Cd_ProdutoEntrada == 0)
        return std::nullopt;
    if (vo.Cd_ProdutoBaixa != 0)
        return QStringList{empresa, baixa, entrada};
    if (vo.Ic_TransferenciaAutomatica)
        return QStringList{empresa, entrada, automatica};
    return QStringList{empresa, entrada};
}

VOProdutoTransferencia& DALProdutoTransferencia::Consultar(bool Ic_RestaurarDefaulSeNaoEcontrarRegistro)
{
    return protegido("Consultar", [&]() -> VOProdutoTransferencia& {
        const auto recusarConsulta = [&](int32_t numero, const QString& descricao) {
            if (Ic_RestaurarDefaulSeNaoEcontrarRegistro)
                ObVO().Default();
            recusar(numero, "Consultar", descricao);
        };
        const std::optional<QStringList> condicoes = condicoesDaBusca();
        if (!condicoes)
            recusarConsulta(ErroNumero::ChaveNaoInformada, {});
        db::Recordset rs = abrir(DALModulo::sqlSelect(ObVOSistema(), tabela(), ObVO(), {}, *condicoes));
        if (rs.Eof())
            recusarConsulta(ErroNumero::RegistroNaoEncontrado, descricaoSemRegistroAoConsultar());
        DALModulo::TransferirDadosDeBdParaVO(rs, ObVO());
        return ObVO();
    });
}

bool DALProdutoTransferencia::Existe()
{
    return protegido("Existe", [&] {
        const std::optional<QStringList> condicoes = condicoesDaBusca();
        if (!condicoes)
            recusar(ErroNumero::ChaveNaoInformada, "Existe");
        return !abrirDesligada(DALModulo::sqlSelect(ObVOSistema(), tabela(), ObVO(), {}, *condicoes)).Eof();
    });
}

int32_t DALProdutoTransferencia::QuantidadeProdutoTransferencia()
{
    return protegido("QuantidadeProdutoTransferencia", [&]() -> int32_t {
        if (ObVO().Cd_PessoaUsuaria == 0 || ObVO().Cd_ProdutoBaixa == 0)
            return 0;
        db::Recordset rs = abrir(DALModulo::sqlSelect(ObVOSistema(), tabela(), ObVO(), {}, {empresa, baixa}));
        if (rs.Eof())
            return 0;
        DALModulo::TransferirDadosDeBdParaVO(rs, ObVO());
        return static_cast<int32_t>(rs.RecordCount());
    });
}

// Kept within the record's company: the other companies' rules are theirs.
void DALProdutoTransferencia::LimparTransferenciaAutomaticaProduto()
{
    protegido("LimparTransferenciaAutomaticaProduto", [&] {
        executar(QStringLiteral("Update ProdutoTransferencia\r"
                                "Set    Ic_TransferenciaAutomatica = 0\r"
                                "WHERE  Cd_PessoaUsuaria = %1\r"
                                "       And (Cd_ProdutoBaixa = %2\r"
                                "       Or Cd_ProdutoEntrada = %3)\r")
                     .arg(ObVO().Cd_PessoaUsuaria)
                     .arg(ObVO().Cd_ProdutoBaixa)
                     .arg(ObVO().Cd_ProdutoEntrada));
    });
}

QString DALProdutoTransferencia::origemDaInclusao() const
{
    return QStringLiteral("Select * From ProdutoTransferencia Where Cd_PessoaUsuaria = 0 and Cd_ProdutoBaixa = 0 "
                          "and Cd_ProdutoEntrada = 0");
}
