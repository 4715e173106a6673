#include "DALPonVens.h"

#include "DALModulo.h"
#include "Erro.h"
#include "ErrosQuintor.h"
#include "Recordset.h"
#include "VOEmpresaUsuaria.h"
#include "VOPonVen.h"
#include "VOSistema.h"

namespace {
[[noreturn]] void naoDefinido(const char* nome)
{
    throw Erro(ErroNumero::ObjetoNaoDefinido,
               QStringLiteral("Object variable or With block variable not set: %1").arg(QLatin1String(nome)));
}
}  // namespace

DALPonVens::DALPonVens() = default;
DALPonVens::~DALPonVens() = default;

db::Recordset& DALPonVens::ConsultarTodasRs()
{
    m_rs.reset();  // a failed call leaves no record set
    return protegerMembroDAL(m_sistema, "DALPonVens", "ConsultarTodasRs", [&]() -> db::Recordset& {
        if (!m_sistema)
            naoDefinido("ObVOSistema");
        VOSistema& sistema = *m_sistema;
        if (!sistema.ObVOEmpresaUsuaria())
            naoDefinido("ObVOEmpresaUsuaria");
        VOPonVen filtro;
        filtro.Cd_PessoaUsuaria = sistema.ObVOEmpresaUsuaria()->Cd_PessoaUsuaria();
        const QString sql = DALModulo::sqlSelect(sistema, QStringLiteral("PonVen"), filtro, {},
                                                 {QStringLiteral("Cd_PessoaUsuaria")}, {}, {},
                                                 {QStringLiteral("Cd_PonVen")});
        auto rs = std::make_unique<db::Recordset>();
        rs->Open(sql, &sistema.ConnectionDb(), sistema.Cursor, sistema.LockType != 0 ? sistema.LockType : -1);
        m_rs = std::move(rs);
        return *m_rs;
    });
}
