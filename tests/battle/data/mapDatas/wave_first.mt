<?xml version="1.0" encoding="utf-8"?>
<mapData>
  <gridNum>5,9</gridNum>
  <gridSize>0,0</gridSize>
  <GridType>2_0=2:2_8=3</GridType>
  <sceneObject>0_4=1:4_4=1</sceneObject>
</mapData>
