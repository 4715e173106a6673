#include "BOGrupoProduto.h"
#include "BONaturezaProduto.h"
#include "BOSistema.h"
#include "PastaDeProgramaTemporaria.h"
#include "ValidacaoEsperada.h"

namespace {

using namespace teste;

// The code is not asked of an insert, the name not of a query or a delete;
// blanks are no name.
TEST(CadastrosDeProdutoValidar, CodigoENome)
{
    struct Caso {
        int32_t codigo;
        const char* nome;
        Tp_EdicaoEnum tipo;
        QList<int> itens;  // 0 the code's text, 1 the name's
    };
    const Caso casos[] = {
        {0, "  ", Inclusao, {1}}, {0, "", Alteracao, {0, 1}}, {0, "", Omitido, {0, 1}},
        {0, "", Consulta, {0}},   {5, "", Exclusao, {}},      {0, "X", Inclusao, {}},
    };
    teste::PastaDeProgramaTemporaria pasta;
    BOSistema sistema;
    BONaturezaProduto natureza;
    BOGrupoProduto grupo;
    natureza.setObBOSistema(&sistema);
    grupo.setObBOSistema(&sistema);
    const QStringList textosNatureza{") É obrigatório informar o código da natureza",
                                     ") É obrigatório informar o nome da natureza"};
    const QStringList textosGrupo{") É obrigatório informar o grupo de produto",
                                  ") É obrigatório informar o nome do grupo de produto"};
    for (const Caso& c : casos) {
        QStringList itensNatureza, itensGrupo;
        for (int i : c.itens) {
            itensNatureza << textosNatureza[i];
            itensGrupo << textosGrupo[i];
        }
        natureza.ObVO().Cd_Natureza = c.codigo;
        natureza.ObVO().Nm_Natureza = QString::fromUtf8(c.nome);
        esperarValidacao(natureza, "BONaturezaProduto", c.tipo, itensNatureza);
        grupo.ObVO().Cd_GrupoProduto = c.codigo;
        grupo.ObVO().Nm_GrupoProduto = QString::fromUtf8(c.nome);
        esperarValidacao(grupo, "BOGrupoProduto", c.tipo, itensGrupo);
    }
}

}  // namespace
