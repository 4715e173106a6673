#include "DALLista.h"

#include "DALModulo.h"
#include "Erro.h"
#include "ObjetoValor.h"
#include "Recordset.h"
#include "VOEmpresaUsuaria.h"
#include "VOSistema.h"

DALLista::DALLista() = default;
DALLista::~DALLista() = default;

VOSistema& DALLista::sistemaDefinido() const
{
    if (!m_sistema)
        throw Erro(ErroNumero::ObjetoNaoDefinido,
                   QStringLiteral("Variável de objeto ou variável do bloco With não definida: ObVOSistema"));
    return *m_sistema;
}

int32_t DALLista::empresaDefinida(const VOSistema& sistema)
{
    if (!sistema.ObVOEmpresaUsuaria())
        throw Erro(ErroNumero::ObjetoNaoDefinido,
                   QStringLiteral("Variável de objeto ou variável do bloco With não definida: ObVOEmpresaUsuaria"));
    return sistema.ObVOEmpresaUsuaria()->Cd_PessoaUsuaria();
}

db::Recordset& DALLista::consultarDaEmpresa(const char* classe, const char* membro, ObjetoValor&& filtro,
                                            const QString& tabela, const QString& ordem)
{
    return consultar(classe, membro, [&](VOSistema& sistema) {
        filtro.definir(QStringLiteral("Cd_PessoaUsuaria"), empresaDefinida(sistema));
        const QString sql =
            DALModulo::sqlSelect(sistema, tabela, filtro, {}, {QStringLiteral("Cd_PessoaUsuaria")}, {}, {}, {ordem});
        auto rs = std::make_unique<db::Recordset>();
        rs->Open(sql, &sistema.ConnectionDb(), sistema.Cursor, sistema.LockType != 0 ? sistema.LockType : -1);
        return rs;
    });
}
