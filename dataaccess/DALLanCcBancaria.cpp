#include "DALLanCcBancaria.h"

#include "Recordset.h"
#include "UnidadeDoLivro.h"
#include "VOSistema.h"

namespace {
const QStringList chaveLarga{"Cd_PessoaUsuaria", "Cd_Banco", "Cd_Agencia", "Cd_Conta", "No_LanCcBancaria"};
}

DALLanCcBancaria::DALLanCcBancaria()
    : DAL("DALLanCcBancaria", "LanCcBancaria",
          {{chaveLarga, UsoConsultar | UsoAlterar, 0, {"Cd_Conta"}},
           {chaveLarga, UsoExcluir},
           {{"Cd_PessoaUsuaria", "No_LanCcBancaria"}}},
          {"No_LanCcBancaria"})
{
}

bool DALLanCcBancaria::ExisteLancamentoDocumento(Tp_EdicaoEnum No_TipoEdicao)
{
    const QString rotulo = QStringLiteral("DALLanCcBancaria.ExisteLancamentoDocumento");
    return protegido("ExisteLancamentoDocumento", [&] {
        ObVOSistema().AbrirConexao(rotulo);
        const VOLanCcBancaria& vo = ObVO();
        QString sql = QStringLiteral("SELECT No_LanCcBancaria\rFROM   LanCcBancaria\r"
                                     "WHERE  Cd_TipoLanCCBancaria = %1\r       AND Id_Lancamento = ?")
                          .arg(vo.Cd_TipoLanCCBancaria);
        if (No_TipoEdicao == Tp_EdicaoAlteracao && vo.No_LanCcBancaria > 0)
            sql += QStringLiteral("\r       AND No_LanCcBancaria <> %1").arg(vo.No_LanCcBancaria);
        const bool existe = !abrir(sql, {Variant(vo.Id_Lancamento)}).Eof();
        ObVOSistema().FecharConexao(rotulo);
        return existe;
    });
}

void DALLanCcBancaria::antesDeEscrever()
{
    UnidadeDoLivro::travarNaTransacao(ObVOSistema(), DialetoSql::Livro::ContasBancarias,
                                      empresaGravada(ObVO().Cd_PessoaUsuaria));
}
