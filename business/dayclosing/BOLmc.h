#pragma once

#include "BO.h"
#include "DALLmc.h"
#include "VOLMC.h"

#include <functional>
#include <memory>
#include <optional>
#include <vector>

class Andamento;
class BOProduto;
class Erro;

// One page of the fuel movement book of a company, fuel and day, with the
// generation and removal of a whole day's pages and the daily stock of the
// pipe systems they rest on.
class BOLmc : public BO<VOLMC, DALLmc> {
public:
    BOLmc();
    ~BOLmc() override;

    // Also hands the system object to the held product.
    void setObBOSistema(BOSistema* sistema) override;
    // The page's product, read again when the page names another.
    BOProduto& ObBOProduto();
    void setObBOProduto(std::shared_ptr<BOProduto> produto);

    // Query and removal check nothing. Otherwise: the closed-day guard, then
    // the content checks (the totaliser balance unless told to ignore it),
    // each failure as 0x80040661. The content checks use the connection as
    // the caller holds it.
    bool Validar(bool Ic_IgnorarDiferencaEntreEncerrantesEQuantidadeVendida,
                 Tp_EdicaoEnum No_TipoEdicao = Tp_EdicaoOmitido);
    bool Existe() override;
    void Alterar(bool Ic_Validar, bool Ic_IgnorarDiferencaEntreEncerrantesEQuantidadeVendida,
                 bool Ic_Salvando = false);
    // A duplicate key is not retried: the table has no generated key.
    void Incluir(bool Ic_Validar, bool Ic_IgnorarDiferencaEntreEncerrantesEQuantidadeVendida);
    void Salvar(bool Ic_Validar, bool Ic_IgnorarDiferencaEntreEncerrantesEQuantidadeVendida);

    // The day's page of every fuel of the record's company, with the closing
    // stock and the losses and gains booked; the record's company and
    // Dt_Lmc are set by the caller. A page that fails validation is stored
    // unvalidated and adds its line to Ds_Resultado; False then. A closed
    // day writes nothing.
    bool GerarLmcParaTodosProdutos(const QDateTime& Dt_Lmc, bool Ic_IgnorarDiferencaEntreEncerrantesEQuantidadeVendida,
                                   QString& Ds_Resultado);
    // Takes the day's losses and gains back out, recomputes every day from
    // the next one to close up to this one and deletes the company's pages
    // of the day.
    bool ExcluirLmcParaTodosProdutos(const QDateTime& Dt_Lmc, QString& Ds_Resultado);
    // The pipe-system stock of each day from the one after the company's last
    // closed day up to today, or of that day alone. Ds_Resultado is not used.
    bool CalcularEstoqueSistemaTubulacao(bool Ic_DentroDeFecDiario, bool Ic_CalcularSomenteDataDoFechamentoDiario,
                                         QString& Ds_Resultado, Andamento* ObAndamento);

    // The text a closed day's generation or removal gives.
    static QString textoDiaFechado();

private:
    struct Combustivel {
        int32_t Cd_PessoaUsuaria;
        int32_t Cd_Produto;
        QString Nm_Produto;
    };

    // Validar's checks, in its order.
    void conferirDiaAberto();
    void conferirEncerrantes(QString& textos) const;
    void conferirCompras(QString& textos);
    void conferirSinais(QString& textos) const;
    void conferirCapacidades(QString& textos);
    void conferirPerdasESobras() const;

    float ObterCapacidadeTanque(const QString& rotulo);
    double CalculaComprasNoCardex();
    void AtualizarProduto();
    QString motivoPerdasSobrasAcimaPermitido() const;
    bool existeTanquePositivo() const;
    QString tanquePositivo() const;
    bool existeTanqueNegativo() const;
    QString tanqueNegativo() const;
    bool existeColuna(bool (BOLmc::*coluna)(int) const) const;
    QString rotulosDasColunas(bool (BOLmc::*coluna)(int) const) const;
    bool colunaPositiva(int n) const;
    bool colunaNegativa(int n) const;

    // The generation's steps.
    std::vector<Combustivel> RetornarTodosCombustiveis();
    bool gerarPagina(const Combustivel& combustivel, const QDateTime& Dt_Lmc,
                     bool Ic_IgnorarDiferencaEntreEncerrantesEQuantidadeVendida, QString& Ds_Resultado);
    bool BuscaValoresIniciaisDoLmcAnterior();
    bool BuscaCompras();
    bool CalculaVolumeRecebidoEDisponivel();
    bool BuscaVendaDoDiaPorBico();
    QString TanquesLigadosAoBico(uint8_t Cd_Bomba);
    double AfericoesDoBico(uint8_t Cd_Bomba);
    double VendasDoBico(uint8_t Cd_Bomba);
    bool CalculaVendaDoDia();
    bool CalculaEstoqueEscritural();
    void ObterPrecos();
    bool CalculaVendaEmMoeda();
    bool CalculaVendaAcumuladaNoMesEmMoeda();
    bool salvarPagina(const Combustivel& combustivel, bool Ic_IgnorarDiferencaEntreEncerrantesEQuantidadeVendida,
                      QString& Ds_Resultado);

    // The closing stock and the losses and gains.
    bool CalcularEstoqueDeFechamento(bool& Ic_Validar);
    double fecharSistema(int n, uint8_t Cd_SisTubulacao, double Qt_Diferenca);
    void lancarPerdaOuSobra(uint8_t Cd_SisTubulacao, double diferenca);
    void ajustarDiferencaPendente(int32_t Cd_PessoaUsuaria, uint8_t Cd_SisTubulacao, double quantidade);
    QString TanquesLigadosAoSistemaDeTubulacao(uint8_t Cd_SisTubulacao);
    double BuscarEstoqueParaSistemaDeTubulacao(uint8_t Cd_SisTubulacao);
    double BuscarEstoqueParaTanque(uint8_t No_Tanque, double Qt_EstoqueMaximo, double Qt_EstoqueMinimo);
    std::optional<double> volumeDaMedida(uint8_t No_Tanque, double litros);
    bool ExcluirPerdasESobrasDoCardex();

    // Whether the record's day is on or before the company's last closed
    // day, read again; the text is then put once into Ds_Resultado.
    bool diaFechado(QString& Ds_Resultado);
    // The pipe-system computation of the generation and the removal, up to
    // `ultimo`: a validation failure becomes a line of Ds_Resultado and False.
    bool calcularEstoqueRelatando(bool Ic_DentroDeFecDiario, const QDateTime& ultimo, QString& Ds_Resultado);
    // The pipe-system stock of each day from the one after the cached last
    // closed day up to `ultimo`.
    bool calcularEstoqueAte(bool Ic_DentroDeFecDiario, const QDateTime& ultimo, Andamento* ObAndamento);
    QDateTime diaAposOFechamento();
    static QDateTime hoje();

    // A numbered page field ("Qt_Venda" and 3 give Qt_Venda3).
    Variant campo(const char* prefixo, int n) const;
    void definirCampo(const char* prefixo, int n, const Variant& valor);
    double soma(const char* prefixo, int ate) const;
    // A query of a step inside the step's own connection bracket.
    db::Recordset lerNoColchete(const char* membro, const std::function<db::Recordset()>& consulta);

    std::shared_ptr<BOProduto> m_produto;
};
