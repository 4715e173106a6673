#pragma once

class ModuloErro;

// The business-process library's own error module: one saved copy shared by
// all its members.
ModuloErro& errosOlvesk();
