#include "RegistroNoBanco.h"

#include "BOECF.h"
#include "BOEmpresaUsuaria.h"
#include "Catalogo.h"
#include "Connection.h"
#include "CriadorBanco.h"
#include "Esquema.h"
#include "Recordset.h"

namespace teste {

namespace {

const QString rotulo = QStringLiteral("RegistroNoBanco");

TipoDocumentoEcfEnum tipoDoCodigo(const QString& codigo)
{
    for (int t = ConferenciaMesaEnum; t <= RelatorioGerencialEnum; ++t)
        if (BOECF::codigoDoDocumento(static_cast<TipoDocumentoEcfEnum>(t)) == codigo)
            return static_cast<TipoDocumentoEcfEnum>(t);
    return IndefinidoEnum;
}

}  // namespace

std::vector<DocumentoRegistrado> documentosRegistrados(BOSistema& sistema)
{
    sistema.AbrirConexao(rotulo);
    db::Recordset rs;
    rs.Open(QStringLiteral("SELECT * FROM LogDocumentoEmitidoECF ORDER BY Dt_Inicio, No_COO"),
            &sistema.ObVO().ConnectionDb(), db::adOpenStatic, db::adLockReadOnly);
    std::vector<DocumentoRegistrado> documentos;
    for (; !rs.Eof(); rs.MoveNext()) {
        const auto v = [&](const char* campo) { return rs.valor(QLatin1String(campo)); };
        documentos.push_back({v("Dt_Emissao").paraData(), v("No_COO").paraLong(), v("No_ContadorGNF").paraLong(),
                              v("No_ContadorGRG").paraLong(), v("No_ContadorCDC").paraLong(),
                              tipoDoCodigo(v("Ds_TipoDocumento").paraString()), v("Dt_Inicio").paraData(),
                              v("Dt_Fim").paraData(), v("Ic_Sangria").paraBoolean(), v("Ic_Suprimento").paraBoolean(),
                              v("Vl_Documento").paraCurrency()});
    }
    rs.Close();
    sistema.FecharConexao(rotulo);
    return documentos;
}

RegistroNoBanco::RegistroNoBanco(BOSistema& sistema) : m_sistema(sistema)
{
    if (!disponivel())
        return;
    m_esquemaAnterior = db::Esquema::atual();
    Catalogo::padrao().tornarAtual();
    m_banco.apontar(sistema.ObVO());
    sistema.ObVO().No_Ecf = 1;
    sistema.ObBOEmpresaUsuaria().ObVO().setCd_PessoaUsuaria(1);
    sistema.AbrirConexao(rotulo);
    CriadorBanco(Catalogo::padrao()).criar(sistema.ObVO().ConnectionDb());
    sistema.FecharConexao(rotulo);
    executar(QStringLiteral("INSERT INTO ECF (Cd_PessoaUsuaria, No_Impressora) VALUES (1, 1)"));
}

RegistroNoBanco::~RegistroNoBanco()
{
    if (disponivel())
        db::Esquema::instalar(m_esquemaAnterior);
}

void RegistroNoBanco::executar(const QString& sql)
{
    m_sistema.AbrirConexao(rotulo);
    m_sistema.ObVO().ConnectionDb().Execute(sql);
    m_sistema.FecharConexao(rotulo);
}

}  // namespace teste
