#include "DALLogradouro.h"

#include "CarregadorDeCodigos.h"
#include "DALModulo.h"
#include "Erro.h"
#include "Recordset.h"

DALLogradouro::DALLogradouro() : DAL("DALLogradouro", "Logradouro", {{{"Cd_Logradouro"}}}, {"Cd_Logradouro"}) {}

bool DALLogradouro::Existe()
{
    return protegido("Existe", [&] {
        const QStringList* chave = chaveInformada(UsoConsultar);
        if (!chave)
            recusar(ErroNumero::ChaveNaoInformada, "Existe");
        return !abrir(DALModulo::sqlSelect(ObVOSistema(), tabela(), ObVO(), {}, *chave)).Eof();
    });
}

// No stored street has the code 0.
QString DALLogradouro::origemDaInclusao() const
{
    return QStringLiteral("Select * From Logradouro Where Cd_Logradouro = 0");
}

void DALLogradouro::CarregarComboBox(ListaDeCodigos* Ob_ComboBox, const QString& Ds_Condicao)
{
    static const CarregadorDeCodigos carregador{"DALLogradouro", QStringLiteral("Logradouro"),
                                                QStringLiteral("Cd_Logradouro"), QStringLiteral("Nm_Logradouro")};
    carregador.carregar(&ObVOSistema(), Ob_ComboBox, Ds_Condicao);
}
