#include "BOLembrete.h"

#include "Data.h"
#include "FalhasDeValidacao.h"

BOLembrete::BOLembrete() : BO("BOLembrete") {}

// Every rule but the code's holds for every edit type; an insert may come
// without the code.
void BOLembrete::regras(FalhasDeValidacao& falhas, Tp_EdicaoEnum No_TipoEdicao) const
{
    const VOLembrete& vo = ObVO();
    falhas.se(vo.Cd_Pessoa == 0, QStringLiteral(") É obrigatório informar a pessoa"));
    falhas.se(vo.Cd_Lembrete == 0 && No_TipoEdicao != Tp_EdicaoInclusao,
              QStringLiteral(") É obrigatório informar o código do lembrete"));
    falhas.se(vo.Cd_PessoaUsuaria == 0, QStringLiteral(") É obrigatório informar o código da pessoa"));
    falhas.se(vo.Te_Lembrete.isEmpty(), QStringLiteral(") Não foi informado o texto do lembrete"));
    falhas.se(Data::ehZero(vo.Dt_Lembrete), QStringLiteral(") Não foi informado a data do lembrete"));
    falhas.se(vo.Cd_Usuario == 0, QStringLiteral(") Não foi informado o código do usuário"));
}
