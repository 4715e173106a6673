#include "BancoComCatalogo.h"

#include "BancoDeTeste.h"
#include "DALEmpresaUsuaria.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>

namespace {

const QString Rotulo = QStringLiteral("DALEmpresaUsuariaTravaTest");

// Another program on the same PostgreSQL database whose statements give up
// at once on a row another transaction holds.
class OutroPrograma {
public:
    explicit OutroPrograma(const teste::BancoDeTeste& banco)
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), Rotulo);
        const QString servidor = banco.servidor();
        db.setHostName(servidor.section(QLatin1Char(':'), 0, 0));
        db.setPort(servidor.section(QLatin1Char(':'), 1).toInt());
        db.setDatabaseName(banco.nomeBanco());
        db.setUserName(banco.usuario());
        db.setPassword(banco.senha());
        m_aberto = db.open() && executar(QStringLiteral("SET lock_timeout = '300ms'")).isEmpty();
    }
    ~OutroPrograma() { QSqlDatabase::removeDatabase(Rotulo); }
    OutroPrograma(const OutroPrograma&) = delete;
    OutroPrograma& operator=(const OutroPrograma&) = delete;

    bool aberto() const { return m_aberto; }
    // The statement's error, empty when it ran.
    QString executar(const QString& sql)
    {
        QSqlQuery q(QSqlDatabase::database(Rotulo));
        return q.exec(sql) ? QString() : q.lastError().text();
    }

private:
    bool m_aberto = false;
};

class DALEmpresaUsuariaTravaTest : public BancoComDAL<DALEmpresaUsuaria> {};

// The day closing's read of the last closed day, locked, holds back what
// writes the company's row (another closing) but not a till's new shift,
// which only points at the company.
TEST_F(DALEmpresaUsuariaTravaTest, TravaDoFechamentoSoSeguraQuemEscreveAEmpresa)
{
    if (!teste::emPostgreSQL())
        GTEST_SKIP() << "SQLite's writers take turns by the file";
    const struct {
        const char* caso;
        const char* sql;
        bool espera;
    } casos[] = {
        {"a till opens a shift", "INSERT INTO Caixa (Cd_PessoaUsuaria, Cd_Caixa) VALUES (1, 900)", false},
        {"another station closes", "UPDATE EmpresaUsuaria SET Dt_UltimoFechamento = '2027-01-01' WHERE "
                                   "Cd_PessoaUsuaria = 1", true},
    };
    dal.ObVO().setCd_PessoaUsuaria(1);
    ASSERT_TRUE(sistema.IniciarTransacao(Rotulo));
    ASSERT_TRUE(dal.ConsultarUltimoFechamentoTravado());
    {
        OutroPrograma outro(banco);
        ASSERT_TRUE(outro.aberto());
        for (const auto& c : casos) {
            SCOPED_TRACE(c.caso);
            const QString erro = outro.executar(QLatin1String(c.sql));
            if (c.espera) {
                EXPECT_TRUE(erro.contains(QStringLiteral("lock timeout"))) << erro.toStdString();
            } else {
                EXPECT_EQ(erro.toStdString(), "");
            }
        }
    }
    sistema.CancelarTransacao(Rotulo);
}

}  // namespace
